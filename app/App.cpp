#include "app/App.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <fmt/core.h>
#include <imgui.h>

#include <chrono>
#include <thread>
#include <vector>

#include "app/AudioPlayer.h"
#include "app/DriverPinning.h"
#include "app/FramePacer.h"
#include "app/SceneRenderer.h"
#include "app/Screenshot.h"
#include "app/SdlInput.h"
#include "app/SdlVibrator.h"
#include "app/UiRenderer.h"
#include "app/Window.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/services/AppControl.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/Vibrator.h"
#include "engine/store/PreferenceStore.h"
#include "app/UiDemoScene.h"
#include "game/Scenes/GameScenes.h"

namespace app {

namespace {
constexpr int kTargetFrameRate = 120;  // frames a second the game aims for
// When the process started, near enough: before main, with the libraries loaded.
const std::chrono::steady_clock::time_point kProcessStart = std::chrono::steady_clock::now();
}

struct App::Runtime {
    std::unique_ptr<engine::World> world;
    Window window;
    SdlInput input;
    SceneRenderer renderer;
    UiRenderer ui;
    std::vector<engine::UiRect> hidden;  // framebuffer pixels the UI covers opaquely
    AudioPlayer audio;
    FramePacer pacer;
    bool imguiContext = false;
    bool imguiPlatform = false;
    bool imguiRenderer = false;
    bool storeOpen = false;
    bool drawn = false;  // the Render phase drew this step
    int frames = 0;
    double loopStart = 0.0;  // seconds on the pacer's clock
    double loopEnd = 0.0;
};

void RegisterScenes(engine::World& world, const std::filesystem::path& contentDir) {
    // 0 the main menu, 1 the match; 9 shows the UI toolkit's widgets.
    game::RegisterGameScenes(world, contentDir);
    RegisterUiDemoScene(world, kUiDemoScene);
}

App::App(AppOptions o) : options(std::move(o)), rt(std::make_unique<Runtime>()) {}

App::~App() { Stop(); }

int App::Run() {
    rt->world = std::make_unique<engine::World>();
    engine::World& world = *rt->world;
    RegisterScenes(world, options.contentDir);
    if (!world.HasScene(options.scene)) {
        fmt::print(stderr, "--scene: scene {} does not exist\n\n{}", options.scene, AppUsage());
        return 2;
    }
    engine::PreferenceStore::Open(options.dataDir / engine::PreferenceStore::kFileName);
    engine::Vibrator::Install(std::make_unique<SdlVibrator>());
    engine::UrlOpener::Install(std::make_unique<engine::DesktopUrlOpener>());
    engine::AppControl::Reset();
    rt->storeOpen = true;
    if (options.seed) engine::Random::Seed(*options.seed);
    world.clock().SetTargetFrameRate(kTargetFrameRate);
    if (!Start()) {
        Stop();
        return 1;
    }
    Loop();
    const double seconds = rt->loopEnd - rt->loopStart;
    const double fps = seconds > 0.0 ? rt->frames / seconds : 0.0;
    fmt::print("layangan: {} frames in {:.2f} s, {:.1f} fps ({:.3f} of the {} fps target)\n",
               rt->frames, seconds, fps, fps / kTargetFrameRate, kTargetFrameRate);
    std::fflush(stdout);
    Stop();
    return 0;
}

bool App::Start() {
    Runtime& p = *rt;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    p.imguiContext = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    p.ui.Init(options.contentDir);  // fonts, before the backends build the font texture
    if (!p.window.StartVideo()) return false;
    // SDL's search for a sound device runs alongside too; the audio is
    // joined below, before anything plays.
    p.audio.BeginOpen();
    {
        // The glyphs of every UI font size are drawn into the atlas while the
        // window and its GL context open, which take about as long. Nothing
        // else touches ImGui until the thread is joined at the end of this scope.
        std::jthread fontAtlas([&io] {
            io.Fonts->Build();
            // The backend uploads the atlas as RGBA: converted here, off the main thread.
            unsigned char* pixels = nullptr;
            int width = 0, height = 0;
            io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        });
        if (!p.window.Open("Layangan: Kite Fight", options.width, options.height)) return false;
    }
    p.imguiPlatform = ImGui_ImplSDL2_InitForOpenGL(p.window.handle(), p.window.context());
    p.imguiRenderer = ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!p.imguiPlatform || !p.imguiRenderer) {
        engine::Log::Error("Window: ImGui could not start on SDL2 and OpenGL 3");
        return false;
    }
    if (!p.renderer.Init()) return false;
    p.audio.Open();

    // Load the first scene before the first frame, so that frame shows it.
    // The step that loads it runs the world's old, empty scene: nothing to draw.
    game::PrepareDirectStart(options.scene);
    p.world->LoadScene(options.scene);
    p.input.BeginFrame(p.window.size(), p.window.drawableSize());
    p.world->Step(0.0);
    p.world->AddHook(engine::FramePhase::Render, [this](const engine::FrameTime&) {
        DrawFrame();
        rt->drawn = true;
    });
    PinLoadedLibraries();  // the drivers are all in by now
    return true;
}

void App::DrawFrame() {
    Runtime& p = *rt;
    const engine::Vec2 drawable = p.window.drawableSize();
    const engine::Vec2 windowSize = p.window.size();
    // The UI is painted first: the world is not shaded under its opaque panels.
    p.ui.Prepare(p.world->activeScene(), windowSize);
    p.hidden.clear();
    const engine::Vec2 scale = windowSize.x > 0.0f && windowSize.y > 0.0f ? drawable / windowSize
                                                                        : engine::Vec2(1.0f);
    for (const engine::UiRect& r : p.ui.opaqueAreas()) {
        const engine::Vec2 lo = glm::ceil(r.min * scale), hi = glm::floor(r.max() * scale);
        if (hi.x > lo.x && hi.y > lo.y) p.hidden.push_back(engine::UiRect{lo, hi - lo});
    }
    p.renderer.Draw(drawable, p.hidden);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    p.ui.Draw(p.world->activeScene(), ImGui::GetBackgroundDrawList(), windowSize);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void App::Loop() {
    Runtime& p = *rt;
    engine::World& world = *p.world;
    bool running = true;
    p.loopStart = p.pacer.elapsed();
    while (running) {
        const int target = options.uncapped ? 0 : world.clock().targetFrameRate();
        const double dt = p.pacer.BeginFrame(target);
        p.input.BeginFrame(p.window.size(), p.window.drawableSize());
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            ImGui_ImplSDL2_ProcessEvent(&e);
            if (e.type == SDL_QUIT) running = false;
            p.input.Handle(e);
        }
        p.drawn = false;
        world.Step(dt);
        if (engine::AppControl::QuitRequested()) running = false;  // the menu's Quit
        if (!p.drawn) DrawFrame();
        p.audio.Update();
        ++p.frames;
        const bool last = !running || (options.frames > 0 && p.frames >= options.frames);
        if (last && !options.screenshot.empty()) {
            const engine::Vec2 size = p.window.drawableSize();
            SaveScreenshot(options.screenshot, static_cast<int>(size.x), static_cast<int>(size.y));
        }
        p.window.Swap();
        if (p.frames == 1 && options.reportFirstFrame) {
            const std::chrono::duration<double, std::milli> since =
                std::chrono::steady_clock::now() - kProcessStart;
            fmt::print("layangan: first frame drawn {:.1f} ms after start\n", since.count());
            std::fflush(stdout);
        }
        if (last) break;
        p.pacer.EndFrame(target);
    }
    p.loopEnd = p.pacer.elapsed();
}

void App::Stop() {
    if (!rt) return;
    Runtime& p = *rt;
    // The scene goes first: its components may still write preferences.
    p.world.reset();
    engine::UrlOpener::Install(nullptr);
    engine::Vibrator::Install(nullptr);  // lets go of the controller before SDL goes
    p.audio.Close();
    if (p.imguiRenderer) ImGui_ImplOpenGL3_Shutdown();
    if (p.imguiPlatform) ImGui_ImplSDL2_Shutdown();
    if (p.imguiContext) ImGui::DestroyContext();
    p.imguiRenderer = p.imguiPlatform = p.imguiContext = false;
    p.renderer.Destroy();
    p.window.Close();
    if (p.storeOpen) {
        engine::PreferenceStore::Instance().Save();
        engine::PreferenceStore::Close();
    }
    SDL_Quit();
    rt.reset();
}

}  // namespace app
