// The change from the main menu to the match, as the custom-match screen's
// Play asks for it (a background load of scene 1 with a chosen map and 10
// AI kites), without the screen's own minimum wait: from the request to the
// end of the match's first frame, its starts run. In milliseconds; the way
// back to the menu between runs is not timed. Also the menu's own share of
// start-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "engine/core/Log.h"
#include "engine/media/Input.h"
#include "engine/store/PreferenceStore.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "tests/support/SceneHarness.h"

namespace {

// A quiet headless game with its scenes registered, on an in-memory save
// and a 1280x720 screen; put back as it was when it goes.
struct HeadlessGame {
    HeadlessGame() {
        engine::Log::SetStderrEnabled(false);
        engine::PreferenceStore::OpenInMemory();
        engine::Input::Get().Reset();
        engine::Input::Get().SetScreenSize({1280.0f, 720.0f});
        h.emplace();
        game::RegisterGameScenes(h->world(), LAYANGAN_CONTENT_DIR);
        game::SimpleMapMenu::ResetConfiguration();
    }
    ~HeadlessGame() {
        game::SimpleMapMenu::ResetConfiguration();
        h.reset();
        engine::PreferenceStore::Close();
        engine::Input::Get().Reset();
        engine::Log::SetStderrEnabled(true);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    std::optional<engine::test::SceneHarness> h;
};

void BM_MenuToMatchSceneChange(benchmark::State& state) {
    HeadlessGame session;
    engine::test::SceneHarness& h = *session.h;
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
}
BENCHMARK(BM_MenuToMatchSceneChange)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's own share of start-up: the main menu built and its first
// frame run, headless (no window, no drawing), in milliseconds.
void BM_MenuSceneFirstFrame(benchmark::State& state) {
    HeadlessGame session;
    engine::test::SceneHarness& h = *session.h;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        h.world().LoadScene(0);
        h.RunFrame();  // built at the end of this frame
        h.RunFrame();  // the menu's starts and first frame
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
    }
}
BENCHMARK(BM_MenuSceneFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
