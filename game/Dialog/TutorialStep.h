#pragma once
// One step of the tutorial: who speaks, what they say in both languages, a
// picture, and how the step ends: with the Next button, or once the player
// meets its condition (conditionID).
#include <string>

#include "engine/ui/Sprite.h"
#include "game/Dialog/LocalizedText.h"

namespace game {

enum class TutorialTriggerType : int { OnButtonClick = 0, OnConditionMet = 1 };

struct TutorialStep {
    std::string speakerName;        // shown in the speaker label
    LocalizedText localizedText;    // the step's text
    engine::Sprite image;           // the step's picture (none: nothing drawn)
    TutorialTriggerType triggerType = TutorialTriggerType::OnButtonClick;
    // "HoldLeft", "HoldRight", "HoldF", "ReachedTarget", "EnemyCut",
    // "ShowDistance", or anything else (no condition, no hand pointer).
    std::string conditionID;
};

}  // namespace game
