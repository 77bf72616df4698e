#pragma once
// The desktop game: opens the save, builds the world and its scenes, opens
// the window, ImGui (drawn by the UI renderer over the 3D scene) and the
// audio, then runs frames: SDL events into Input, one World::Step of
// measured real time, drawing in the world's Render phase, audio, swap, and
// waiting for the next frame at the clock's target rate (120 fps).
#include <filesystem>
#include <memory>

#include "app/AppOptions.h"

namespace engine {
class World;
}

namespace app {

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The process exit code.
    int Run();

private:
    struct Runtime;
    AppOptions options;
    std::unique_ptr<Runtime> rt;

    bool Start();
    void Loop();
    void DrawFrame();
    void Stop();
};

// Every scene the game knows, by number.
// The game's scenes, and the UI demo as scene kUiDemoScene.
inline constexpr int kUiDemoScene = 9;
void RegisterScenes(engine::World& world, const std::filesystem::path& contentDir);

}  // namespace app
