// The UI drawn in a real window (SDL2, OpenGL 3.3, Dear ImGui): the demo
// screen at 1280x720 and 1920x1080, read back and checked for a panel, its
// text and its widgets. Skips when there is no display. The pictures are
// written to $LAYANGAN_SCREENSHOT_DIR (or the working folder) to look at.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <stb/stb_image_write.h>

#include "app/UiDemoScene.h"
#include "app/UiRenderer.h"
#include "engine/core/World.h"
#include "engine/media/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace app {
namespace {

// One frame's pixels, four bytes each with no padding between rows.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
    // Coordinates aren't checked, so x and yFromTop must lie inside the picture. In a 1280-wide
    // picture At(4, 4) starts at byte (4 * 1280 + 4) * 4 = 20496. Bytes become 0..1, the scale of
    // the tests' colour limits.
    engine::Vec4 At(int x, int yFromTop) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(yFromTop) * width + x) * 4];
        return engine::Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
    }
};

// Builds window, GL context, ImGui and demo world afresh for each test. The handles start out null
// because a skip can leave SetUp at several points, and gtest still calls TearDown, which releases
// only what was made.
class UiWindowTest : public ::testing::Test {
protected:
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    // Set once both ImGui backends are up, so TearDown never shuts down one that didn't start.
    bool imgui = false;

    void SetUp() override {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
        // SDL reads these attributes when it creates the window and context, so they come first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("UI test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 720,
                                  SDL_WINDOW_OPENGL);
        if (!window) GTEST_SKIP() << "no window: " << SDL_GetError();
        gl = SDL_GL_CreateContext(window);
        if (!gl) GTEST_SKIP() << "no OpenGL 3.3: " << SDL_GetError();
        SDL_GL_MakeCurrent(window, gl);
        ImGui::CreateContext();
        // Without a file name ImGui neither reads nor writes its settings file, so no layout
        // carries over between runs.
        ImGui::GetIO().IniFilename = nullptr;
        ImGui_ImplSDL2_InitForOpenGL(window, gl);
        // Needs the ImGui context, and comes before the first frame, when the OpenGL backend
        // builds its font texture. The result is kept so that a test can fail on it, where a
        // missing display only skips.
        fontsLoaded = renderer.Init(std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content");
        ImGui_ImplOpenGL3_Init("#version 330 core");
        imgui = true;
        RegisterUiDemoScene(world, 7);
        world.LoadScene(7);
        world.Step(1.0 / 120.0);
    }

    void TearDown() override {
        if (imgui) {
            // Undone in reverse: the backends need the ImGui context, and the OpenGL one also
            // needs the GL context deleted below.
            ImGui_ImplOpenGL3_Shutdown();
            ImGui_ImplSDL2_Shutdown();
            ImGui::DestroyContext();
        }
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    // Resizes the window, then steps and draws the world three times, so a call also moves the
    // scene on by 3/120 s. The name keeps the PNGs of different tests apart.
    Picture Render(int w, int h, const std::string& name = "ui-demo") {
        SDL_SetWindowSize(window, w, h);
        engine::Input::Get().SetScreenSize(engine::Vec2(static_cast<float>(w), static_cast<float>(h)));
        SDL_Event e;
        // Empties SDL's event queue without passing anything on, so real mouse or window events
        // don't reach ImGui or the scene.
        while (SDL_PollEvent(&e)) {
        }
        Picture pic;
        // Each pass overwrites the picture, so the caller gets the third frame after the resize.
        for (int frame = 0; frame < 3; ++frame) {
            world.Step(1.0 / 120.0);
            glViewport(0, 0, w, h);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            ImGui_ImplOpenGL3_NewFrame();
            ImGui_ImplSDL2_NewFrame();
            // The SDL backend has just filled in the window's own size; this replaces it before
            // NewFrame reads it, so the drawing matches the w x h read back.
            ImGui::GetIO().DisplaySize = ImVec2(static_cast<float>(w), static_cast<float>(h));
            ImGui::NewFrame();
            renderer.Draw(world.activeScene(), ImGui::GetBackgroundDrawList(),
                          engine::Vec2(static_cast<float>(w), static_cast<float>(h)));
            ImGui::Render();
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            glFinish();
            pic.width = w;
            pic.height = h;
            pic.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
            std::vector<uint8_t> rows(pic.rgba.size());
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            // Read before the swap, after which the back buffer's contents are undefined.
            glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
            for (int y = 0; y < h; ++y) {  // GL reads bottom row first
                // At h = 720, picture row 0 comes from GL row 719.
                std::copy_n(&rows[static_cast<size_t>(h - 1 - y) * w * 4], static_cast<size_t>(w) * 4,
                            &pic.rgba[static_cast<size_t>(y) * w * 4]);
            }
            SDL_GL_SwapWindow(window);
        }
        const char* dir = std::getenv("LAYANGAN_SCREENSHOT_DIR");
        const std::string file = (dir ? std::string(dir) + "/" : std::string()) + name + "-" +
                                 std::to_string(w) + "x" + std::to_string(h) + ".png";
        stbi_write_png(file.c_str(), w, h, 4, pic.rgba.data(), w * 4);
        return pic;
    }

    engine::World world;
    UiRenderer renderer;
    bool fontsLoaded = false;
};

TEST_F(UiWindowTest, ThePanelWithItsTextButtonAndDropdownIsDrawnAtBothSizes) {
    ASSERT_TRUE(fontsLoaded);
    for (engine::Vec2 size : {engine::Vec2(1280, 720), engine::Vec2(1920, 1080)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        const Picture pic = Render(static_cast<int>(size.x), static_cast<int>(size.y));
        // Not blank: many colours, and the sky, the panel and gold text are there.
        std::set<uint32_t> colours;
        // Every seventh pixel is sampled. Neither 1280 nor 1920 divides by 7, so the sampled
        // columns shift from row to row.
        for (size_t i = 0; i + 3 < pic.rgba.size(); i += 4 * 7) {
            colours.insert(pic.rgba[i] << 16 | pic.rgba[i + 1] << 8 | pic.rgba[i + 2]);
        }
        EXPECT_GT(colours.size(), 200u);
        const engine::Vec4 corner = pic.At(4, 4);
        EXPECT_GT(corner.z, 0.8f);  // sky blue in the corner
        // Three quarters across and half way down: (960, 360) at 1280x720.
        const engine::Vec4 inside = pic.At(pic.width / 2 + pic.width / 4, pic.height / 2);
        EXPECT_LT(inside.x, 0.3f);  // the dark blue panel in the middle
        EXPECT_LT(inside.y, 0.3f);

        // Each widget's box holds pixels of its own look.
        const engine::UiDrawList& list = renderer.lastDrawList();
        EXPECT_GT(list.Count<engine::UiGlyphCmd>(), 60);
        // ASSERT can't be used in a lambda that returns a value, so a missing object is reported
        // here and a default rectangle lets the other checks run.
        auto boxOf = [&](const char* path) {
            engine::Object* o = world.activeScene().FindObject(path);
            EXPECT_NE(o, nullptr) << path;
            return o ? o->GetComponent<engine::RectTransform>()->ScreenRect() : engine::UiRect{};
        };
        // UI boxes measure y from the bottom and Picture from the top, hence the flip. The box
        // must lie inside the picture.
        auto countInBox = [&](const engine::UiRect& box, auto pred) {
            int n = 0;
            for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max().y); ++y) {
                for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max().x); ++x) {
                    n += pred(pic.At(x, pic.height - 1 - y)) ? 1 : 0;
                }
            }
            return n;
        };
        const int gold = countInBox(boxOf("Canvas/Panel/Title"),
                                    [](engine::Vec4 c) { return c.x > 0.85f && c.y > 0.7f && c.z < 0.3f; });
        EXPECT_GT(gold, 200);
        // The green limit is lower than the title's: (1.0, 0.65, 0.2) counts here but not as gold.
        const int buttonOrange = countInBox(boxOf("Canvas/Panel/Play"),
                                            [](engine::Vec4 c) { return c.x > 0.9f && c.y > 0.6f && c.z < 0.3f; });
        EXPECT_GT(buttonOrange, 2000);
        const int dark = countInBox(boxOf("Canvas/Panel/Play/Text"),
                                    [](engine::Vec4 c) { return c.x < 0.45f && c.y < 0.3f; });
        EXPECT_GT(dark, 100);  // the caption's dark letters on the button
        const int dropdownText = countInBox(boxOf("Canvas/Panel/Time/Label"),
                                            [](engine::Vec4 c) { return c.x > 0.8f && c.y > 0.8f && c.z > 0.8f; });
        EXPECT_GT(dropdownText, 30);  // "Siang" in white
    }
}

TEST_F(UiWindowTest, ATapOnTheDropdownDrawsItsListOverThePanel) {
    // Lays the scene out at this size first, so the dropdown's rectangle is in the pixels the tap
    // uses.
    Render(1280, 720);
    engine::Object* time = world.activeScene().FindObject("Canvas/Panel/Time");
    ASSERT_NE(time, nullptr);
    const engine::Vec2 at = time->GetComponent<engine::RectTransform>()->ScreenRect().center();
    engine::Input& in = engine::Input::Get();
    // Press and release each get their own input frame and world step, so the scene sees a press,
    // then a release. The last BeginFrame closes the release's frame before Render steps on.
    in.BeginFrame();
    in.PointerPress(at);
    world.Step(1.0 / 120.0);
    in.BeginFrame();
    in.PointerRelease(at);
    world.Step(1.0 / 120.0);
    in.BeginFrame();
    const Picture pic = Render(1280, 720, "ui-demo-dropdown");
    // Looked up only after the tap, directly under the canvas and not under the dropdown.
    engine::Object* list = world.activeScene().FindObject("Canvas/Time List");
    ASSERT_NE(list, nullptr);
    const engine::UiRect box = list->GetComponent<engine::RectTransform>()->ScreenRect();
    // UI y grows upwards, so the list's top edge must be lower than the tapped centre.
    EXPECT_LT(box.max().y, at.y);  // below the dropdown
    // Its rows' white texts are drawn over the list's dark background.
    int white = 0;
    for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max().y); ++y) {
        for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max().x); ++x) {
            const engine::Vec4 c = pic.At(x, pic.height - 1 - y);
            white += (c.x > 0.85f && c.y > 0.85f && c.z > 0.85f) ? 1 : 0;
        }
    }
    EXPECT_GT(white, 150);
}

}  // namespace
}  // namespace app
