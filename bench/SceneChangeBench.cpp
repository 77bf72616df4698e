// The change from the main menu to the match, as the custom-match screen's
// Play asks for it (a background load of scene 1 with a chosen map and 10
// AI kites), without the screen's own minimum wait: from the request to the
// end of the match's first frame, its starts run. In milliseconds; the way
// back to the menu between runs is not timed. Also the menu's own share of
// start-up.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Log.h"
#include "engine/media/Input.h"
#include "engine/store/PreferenceStore.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "tests/support/SceneHarness.h"

namespace {

void BM_MenuToMatchSceneChange(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::PreferenceStore::OpenInMemory();
    engine::Input::Get().Reset();
    engine::Input::Get().SetScreenSize({1280.0f, 720.0f});
    {
        engine::test::SceneHarness h;
        game::RegisterGameScenes(h.world(), LAYANGAN_CONTENT_DIR);
        game::SimpleMapMenu::ResetConfiguration();
        long frames = 0;
        for (auto _ : state) {
            h.world().LoadScene(0);
            h.RunFrame();
            h.RunFrame();  // the menu's starts
            game::SimpleMapMenu::SelectedMapIndex = 0;
            game::SimpleMapMenu::SelectedAICount = 10;
            game::SimpleMapMenu::isCostum = true;
            const auto start = std::chrono::steady_clock::now();
            auto load = h.world().LoadSceneAsync(game::SimpleMapMenu::kMatchScene);
            while (!load->failed && h.scene().buildIndex() != game::SimpleMapMenu::kMatchScene) {
                h.RunFrame();
                ++frames;
            }
            h.RunFrame();  // the match's first frame: its starts
            ++frames;
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            if (load->failed) {
                state.SkipWithError("the match scene did not load");
                break;
            }
        }
        state.counters["frames"] =
            static_cast<double>(frames) / static_cast<double>(state.iterations());
        game::SimpleMapMenu::ResetConfiguration();
    }
    engine::PreferenceStore::Close();
    engine::Input::Get().Reset();
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_MenuToMatchSceneChange)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's own share of start-up: the main menu built and its first
// frame run, headless (no window, no drawing), in milliseconds.
void BM_MenuSceneFirstFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::PreferenceStore::OpenInMemory();
    engine::Input::Get().Reset();
    engine::Input::Get().SetScreenSize({1280.0f, 720.0f});
    {
        engine::test::SceneHarness h;
        game::RegisterGameScenes(h.world(), LAYANGAN_CONTENT_DIR);
        game::SimpleMapMenu::ResetConfiguration();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            h.world().LoadScene(0);
            h.RunFrame();  // built at the end of this frame
            h.RunFrame();  // the menu's starts and first frame
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
        }
    }
    engine::PreferenceStore::Close();
    engine::Input::Get().Reset();
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_MenuSceneFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
