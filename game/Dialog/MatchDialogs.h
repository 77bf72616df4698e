#pragma once
// The story's screens of the match scene: the opening chat on the dialogue
// panel (speaker cards left and right, from content/dialogues/), the hold
// buttons gathered on an input panel the chat hides, and the tutorial (its
// panel, hand pointer, arrow, target point and its own opponent, from
// content/tutorial/tutorial.json), switched off until the chat ends.
#include <filesystem>
#include <memory>

#include "engine/core/Scene.h"
#include "game/Scenes/KiteTuningData.h"
#include "game/Scenes/MatchScene.h"

namespace game {

class ChatDisplayManager;
struct SkinCatalogue;
class TutorialUIManager;

struct MatchDialogParts {
    ChatDisplayManager* chat = nullptr;
    engine::Object* panelInput = nullptr;  // holds the three hold buttons
    engine::Object* tutorial = nullptr;    // inactive
    TutorialUIManager* tutor = nullptr;
    engine::Object* targetPoint = nullptr;  // inactive
    engine::Object* enemy = nullptr;        // the tutorial's opponent, inactive
};

// Fills the (inactive) dialogue panel the map loader switches on.
MatchDialogParts BuildMatchDialogs(engine::Scene& scene, MatchParts& match, engine::Object& dialoguePanel,
                                   const KiteTuningData& tuning, std::shared_ptr<const SkinCatalogue> catalogue,
                                   const std::filesystem::path& contentDir);

}  // namespace game
