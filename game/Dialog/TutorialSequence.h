#pragma once
// The tutorial's steps in the order they are shown, authored in
// content/tutorial/tutorial.json. A step's picture names one of the
// tutorial's own pictures (TutorialPictures.h).
#include <filesystem>
#include <memory>
#include <vector>

#include "game/Dialog/TutorialStep.h"

namespace game {

struct TutorialSequence {
    std::vector<TutorialStep> steps;

    // Bad steps are logged and left out; a missing or damaged file is logged
    // and gives one step that lets the player on with the Next button.
    static std::shared_ptr<const TutorialSequence> Load(const std::filesystem::path& file);
};

}  // namespace game
