#include "game/Menu/SimpleMapMenu.h"

namespace game {

void SimpleMapMenu::ResetConfiguration() {
    SelectedGameMode = GameplayMode::KiteFight;
    TargetTitikStory = 0;
    SelectedMapIndex = -1;
    SelectedTimeIndex = 0;
    SelectedAICount = 3;
    bosLevel = 0;
    aiLevel = 0;
    TargetKillStory = 0;
    isTarung = true;
    isCostum = false;
    IsTutorialStory = false;
    ActiveLevelIndex = 0;
    UseDialogueStory = false;
    DialogueIndexStory = 0;
}

}  // namespace game
