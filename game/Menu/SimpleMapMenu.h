#pragma once
// The custom-match screen of the main menu. Its static fields are the match
// configuration: what the menu tells the match scene to play. They keep
// their values across scene changes for the life of the process and are
// never saved.
//
// The screen: one map button per map (with a highlight shown while that map
// is chosen), the time-of-day, opponent-count and fight / free-play
// dropdowns, and Play, which writes the rest of a custom match's
// configuration and loads the match behind the loading panel, no sooner
// than 4 s after the press. Each start of the screen re-reads the three
// dropdowns and chooses map 0.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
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

    static constexpr int kMatchScene = 1;
    static constexpr float kMinimumLoadSeconds = 4.0f;
    static constexpr int kMaxAICount = 10;  // more opponents than this is not a fair fight

    // One map: entry i of mapButtons chooses map i of the match's map list.
    struct MapButtonData {
        engine::Ref<engine::Button> mapButton;   // chooses this map
        engine::Ref<engine::Object> activeImage; // shown while this map is chosen
    };

    std::vector<MapButtonData> mapButtons;
    engine::Ref<engine::Dropdown> timeDropdown;     // option index = time index
    engine::Ref<engine::Dropdown> aiDropdown;       // option texts are the counts
    engine::Ref<engine::Dropdown> aiLevelDropdown;  // 0 free play, any other fight
    engine::Ref<engine::Button> playButton;         // bound to StartGame
    engine::Ref<engine::Object> loadingScreenPanel;

    void OnMapClicked(int clickedIndex);
    void OnTimeChanged(int value);
    void OnAICountChanged(int value);
    void ConvertAndSaveAICount(int dropdownIndex);
    void OnAILevelChanged(int value);
    void SetAILevel(int dropdownIndex);
    // Play: refused until a map is chosen, and while the match is loading.
    void StartGame();

    // The name Play binds to: "SimpleMapMenu.StartGame".
    static void RegisterActions();

    // A whole number with optional surrounding white space and sign; nothing else.
    static std::optional<int> ParseWholeNumber(std::string_view text);

    // The load Play started (empty before); for the loading screen and tests.
    const std::shared_ptr<engine::SceneLoad>& currentLoad() const { return load; }

private:
    engine::Routine LoadSceneAsyncCoroutine(int sceneBuildIndex);

    std::shared_ptr<engine::SceneLoad> load;

    // Lifecycle
    void OnStart() override;
};

}  // namespace game
