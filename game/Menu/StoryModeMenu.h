#pragma once
// The plain story list: a list of levels, each with a name, a map, a time
// of day, an opponent count and the fight switch; a level's button starts
// it. It writes only those four values (and "not custom") into the match
// configuration, leaves the rest and the menu's return flags as they were,
// and loads the match behind the loading panel, no sooner than 3 s after
// the press. Sits on the list's panel.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

class StoryModeMenu : public engine::Component {
public:
    static constexpr int kMatchScene = 1;
    static constexpr float kMinimumLoadSeconds = 3.0f;

    // One level of the list.
    struct DataLevel {
        std::string namaLevel = "Level 1";  // for the log (its button shows the name in the stored language)
        int mapIndex = 0;                   // SelectedMapIndex
        int timeIndex = 0;                  // SelectedTimeIndex
        int jumlahAI = 3;                   // SelectedAICount
        bool aiAgresif = true;              // isTarung: the strings fight
    };

    std::vector<DataLevel> daftarLevel;           // entry i is level i
    engine::Ref<engine::Object> loadingScreenPanel;  // optional

    // Button: starts level `levelIndex`; ignored while the match is loading.
    void MainkanLevel(int levelIndex);
    // Writes the map, time, opponent count and fight switch into the match configuration.
    void InjectStorySettings(int map, int time, int aiCount, bool isTarungMode);

    // The name the level buttons bind to: "StoryModeMenu.MainkanLevel".
    static void RegisterActions();

    // The load a level started (empty before); for tests.
    const std::shared_ptr<engine::SceneLoad>& currentLoad() const { return load; }

private:
    engine::Routine LoadSceneAsyncCoroutine(int sceneBuildIndex);

    std::shared_ptr<engine::SceneLoad> load;
};

}  // namespace game
