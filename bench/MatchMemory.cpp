// A custom match as the custom-match screen's Play sets it up (map 0,
// morning, 10 AI kites, kite fight), run headless for 60 s of simulated
// time in 1/120 s frames, with the player holding the pull, let-out and
// spin buttons in a seeded random pattern. Prints the process's peak
// resident memory (VmHWM in /proc/self/status) before and after the match.
//   bench_match_memory [--seconds S] [--ai N] [--content DIR]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/media/Input.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/Menu/Menu.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/TempDir.h"

namespace {

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"), or -1.
long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 60.0;
    int aiCount = 10;
    std::string content = LAYANGAN_CONTENT_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--seconds" && std::atof(argv[i + 1]) > 0.0) {
            seconds = std::atof(argv[i + 1]);
        } else if (flag == "--ai" && std::atoi(argv[i + 1]) >= 0) {
            aiCount = std::atoi(argv[i + 1]);
        } else if (flag == "--content") {
            content = argv[i + 1];
        } else {
            std::fprintf(stderr,
                         "usage: bench_match_memory [--seconds S] [--ai N] [--content DIR]\n");
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: bench_match_memory [--seconds S] [--ai N] [--content DIR]\n");
        return 2;
    }
    engine::Log::SetMinimumStderrLevel(engine::LogLevel::Error);
    const long before = StatusKilobytes("VmHWM");

    engine::test::TempDir saves;  // a save of its own, never the player's
    engine::PreferenceStore::Open(saves.path() / engine::PreferenceStore::kFileName);
    engine::Random::Seed(1);
    engine::Input& input = engine::Input::Get();
    input.Reset();
    input.SetScreenSize({1280.0f, 720.0f});
    long frames = 0;
    {
        engine::test::SceneHarness h;
        game::RegisterGameScenes(h.world(), content);
        // What the custom-match screen's Play writes.
        game::SimpleMapMenu::ResetConfiguration();
        game::SimpleMapMenu::SelectedMapIndex = 0;
        game::SimpleMapMenu::SelectedTimeIndex = 0;
        game::SimpleMapMenu::SelectedAICount = aiCount;
        game::SimpleMapMenu::isTarung = true;
        game::SimpleMapMenu::isCostum = true;
        game::Menu::isStoryGame = false;
        game::Menu::isCostumGame = true;
        h.world().LoadScene(game::SimpleMapMenu::kMatchScene);
        input.BeginFrame();
        h.RunFrame();

        // The three hold buttons' centres on screen.
        std::vector<engine::Vec2> buttons;
        for (const char* name : {"ButtonTarik", "ButtonUlur", "ButtonPutar"}) {
            engine::Object* o = h.scene().FindObject(name);
            auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
            if (rect) buttons.push_back(rect->ScreenRect().center());
        }
        std::mt19937 pattern(7);
        std::uniform_real_distribution<double> hold(0.2, 2.0);  // s a button is held, or let go
        int pressed = -1;
        double nextChange = 3.0;  // after the intro flight
        const double step = 1.0 / 120.0;
        const long total = static_cast<long>(seconds * 120.0 + 0.5);
        for (frames = 0; frames < total; ++frames) {
            input.BeginFrame();
            const double now = static_cast<double>(frames) * step;
            if (now >= nextChange && !buttons.empty()) {
                if (pressed >= 0) {
                    input.PointerRelease(buttons[static_cast<size_t>(pressed)]);
                    pressed = -1;
                } else {
                    pressed = static_cast<int>(pattern() % buttons.size());
                    input.PointerPress(buttons[static_cast<size_t>(pressed)]);
                }
                nextChange = now + hold(pattern);
            }
            h.RunFrame(step);
        }
        std::printf("bench_match_memory: %ld frames (%.0f s), %zu AI kites flying at the end\n",
                    frames, static_cast<double>(frames) * step,
                    h.scene().FindAll<game::LayanganAIMovement>().size());
    }
    engine::PreferenceStore::Close();
    input.Reset();
    const long peak = StatusKilobytes("VmHWM");
    std::printf("peak RSS before the match %.1f MB\n", static_cast<double>(before) / 1024.0);
    std::printf("peak RSS %.1f MB\n", static_cast<double>(peak) / 1024.0);
    return 0;
}
