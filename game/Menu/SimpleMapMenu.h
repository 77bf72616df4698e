#pragma once
// The custom-match screen of the main menu. Its static fields are the match
// configuration: what the menu tells the match scene to play. They keep
// their values across scene changes for the life of the process and are
// never saved. The screen's own controls come with the main menu.
#include "engine/core/Component.h"
#include "game/Menu/GameplayMode.h"

namespace game {

class SimpleMapMenu : public engine::Component {
public:
    // Match configuration (process-wide).
    static inline GameplayMode SelectedGameMode = GameplayMode::KiteFight;
    static inline int TargetTitikStory = 0;     // target points of a point level; 0 keeps the game's own
    static inline int SelectedMapIndex = -1;    // -1: none chosen (the match shows map 0)
    static inline int SelectedTimeIndex = 0;    // 0 morning, 1 midday, ... in the time dropdown's order
    static inline int SelectedAICount = 3;      // opponents spawned and kept alive
    static inline int bosLevel = 0;             // 0: no boss; n: the n-th boss
    static inline int aiLevel = 0;              // index into the spawner's template lists
    static inline int TargetKillStory = 0;      // kills to win a story duel; 0: "Tutorial"
    static inline bool isTarung = true;         // strings fight; false: free play
    static inline bool isCostum = false;        // a custom match
    static inline bool IsTutorialStory = false; // the tutorial follows the opening dialogue
    static inline int ActiveLevelIndex = 0;     // carousel index of the story level played
    static inline bool UseDialogueStory = false;  // the level opens with a dialogue
    static inline int DialogueIndexStory = 0;   // the dialogue timeline to play

    // Puts every value back to its start-of-process default (tests, new game).
    static void ResetConfiguration();
};

}  // namespace game
