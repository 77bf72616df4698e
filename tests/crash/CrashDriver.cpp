// The game without a window, for the crash test: opens the save in a data
// folder, plays the real menu and match scenes with the soak's random
// player, and saves a few keys of its own now and then besides the game's
// own saves. Every save (the game's too: the link wraps
// PreferenceStore::Save) is recorded in a journal first. Prints "ready"
// once the first scene runs, then plays until killed or out of frames.
//   crash_driver --data DIR --content DIR --journal FILE [--seed N]
//                [--scene 0|1] [--frames N]
#include <unistd.h>

#include <fmt/format.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/media/Input.h"
#include "engine/services/AppControl.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/Vibrator.h"
#include "engine/store/PreferenceStore.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "tests/crash/SaveJournal.h"
#include "tests/soak/SoakPlayer.h"

namespace {

engine::test::SaveJournalWriter* journal = nullptr;

}  // namespace

// Every call of PreferenceStore::Save in this program comes here first.
extern "C" bool __real__ZN6engine15PreferenceStore4SaveEv(engine::PreferenceStore* store);
extern "C" bool __wrap__ZN6engine15PreferenceStore4SaveEv(engine::PreferenceStore* store) {
    if (journal == nullptr) return __real__ZN6engine15PreferenceStore4SaveEv(store);
    const int save = journal->Pending(engine::test::TakeSnapshot(*store));
    const bool landed = __real__ZN6engine15PreferenceStore4SaveEv(store);
    journal->Landed(save, landed);
    return landed;
}

int main(int argc, char** argv) {
    std::filesystem::path data, content, journalFile;
    uint64_t seed = 1;
    int scene = 0;
    long frames = 0;  // 0: until killed
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--data") data = value;
        else if (flag == "--content") content = value;
        else if (flag == "--journal") journalFile = value;
        else if (flag == "--seed") seed = std::strtoull(value, nullptr, 10);
        else if (flag == "--scene") scene = std::atoi(value);
        else if (flag == "--frames") frames = std::atol(value);
        else {
            fmt::print(stderr, "crash_driver: unknown flag {}\n", flag);
            return 2;
        }
    }
    if (data.empty() || content.empty() || journalFile.empty() || (scene != 0 && scene != 1)) {
        fmt::print(stderr, "usage: crash_driver --data DIR --content DIR --journal FILE "
                           "[--seed N] [--scene 0|1] [--frames N]\n");
        return 2;
    }
    engine::Log::SetMinimumStderrLevel(engine::LogLevel::Warning);

    engine::test::SaveJournalWriter writer(journalFile);
    if (!writer.ok()) {
        fmt::print(stderr, "crash_driver: cannot write the journal {}\n", journalFile.string());
        return 3;
    }
    engine::PreferenceStore& store = engine::PreferenceStore::Open(data / engine::PreferenceStore::kFileName);
    writer.Start(engine::test::TakeSnapshot(store));
    journal = &writer;

    engine::UrlOpener::Install(std::make_unique<engine::SilentUrlOpener>());
    engine::Vibrator::Install(std::make_unique<engine::SilentVibrator>());
    engine::AppControl::Reset();
    engine::Random::Seed(seed);
    std::mt19937_64 rng(seed ^ 0x5eed5eedULL);
    std::uniform_int_distribution<int> saveGap(2, 40);  // frames between the driver's own saves

    int result = 0;
    {
        engine::World world;
        game::RegisterGameScenes(world, content);
        if (scene == 1) {
            // Straight into a match: map, time and opponents drawn from the seed.
            game::SimpleMapMenu::SelectedMapIndex = static_cast<int>(seed % 3);
            game::SimpleMapMenu::SelectedTimeIndex = static_cast<int>((seed / 3) % 4);
            game::SimpleMapMenu::SelectedAICount = 1 + static_cast<int>(seed % 5);
            game::SimpleMapMenu::isCostum = true;
        }
        world.LoadScene(scene);
        world.Step(0.0);
        world.Step(1.0 / 120.0);
        if (world.activeScene().buildIndex() != scene) {
            fmt::print(stderr, "crash_driver: scene {} did not load\n", scene);
            result = 4;
        } else {
            const char ready[] = "ready\n";
            if (write(STDOUT_FILENO, ready, sizeof(ready) - 1) < 0) result = 5;
        }
        engine::test::SoakPlayer player(seed);
        int untilSave = saveGap(rng);
        int saves = store.GetInt("DriverSaves");
        for (long f = 0; result == 0 && (frames == 0 || f < frames); ++f) {
            player.BeforeFrame(world);
            world.Step(1.0 / 120.0);
            engine::AppControl::Reset();  // the menu's Quit: keep playing
            if (--untilSave > 0) continue;
            untilSave = saveGap(rng);
            ++saves;
            engine::PreferenceStore& s = engine::PreferenceStore::Instance();
            s.SetInt("DriverSaves", saves);
            s.SetString("DriverNote", fmt::format("save {} of seed {} {}", saves, seed,
                                                  std::string(static_cast<size_t>(saves % 50) * 20, 'k')));
            s.SetInt("DriverMirror", saves);
            s.Save();
        }
    }
    engine::Input::Get().Reset();
    engine::UrlOpener::Install(nullptr);
    engine::Vibrator::Install(nullptr);
    // The last save, journalled like the others, then the store closes.
    engine::PreferenceStore::Instance().Save();
    journal = nullptr;
    engine::PreferenceStore::Close();
    return result;
}
