#pragma once
// The tutorial's guide through the first match. For now it only carries the
// flag its target point raises; the steps come with the tutorial itself.
#include "engine/core/Component.h"

namespace game {

class TutorialUIManager : public engine::Component {
public:
    bool hasReachedTarget = false;  // the kite flew through the tutorial's target point
    void NextStepAfterLanguageRefresh() {}  // shows the current step again in the new language
};

}  // namespace game
