#include "game/Menu/FPSDisplay.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

class FPSDisplayTest : public ::testing::Test {
protected:
    void SetUp() override { Make(); }
    // A HUD with the label in a world of its own.
    void Make() {
        harness.reset();  // one world at a time
        harness = std::make_unique<SceneHarness>();
        harness->Build([&] {
            Canvas& canvas = UiFactory::CreateCanvas(harness->scene(), "CanvasHUD");
            label = &UiFactory::CreateLabel(canvas.transform(), "FPSText", "FPS: -", 30, {150, 60});
            display = &canvas.object().AddComponent<game::FPSDisplay>();
            display->fpsText = label;
        });
    }
    std::unique_ptr<SceneHarness> harness;
    Label* label = nullptr;
    game::FPSDisplay* display = nullptr;
};

TEST_F(FPSDisplayTest, WritesTheRateOfEachWindowAndIgnoresTimeScale) {
    const struct {
        const char* name;
        double timeScale;
        int frames;  // the frame of the first reading
        double step;
        const char* shown;
    } cases[] = {
        {"128 per second", 1.0, 64, 1.0 / 128, "FPS: 128"},
        {"slow motion", 0.25, 64, 1.0 / 128, "FPS: 128"},
        {"paused", 0.0, 30, 1.0 / 60, "FPS: 60"},
        // 60 steps of 1/120 s sum to a hair under 0.5 s in single precision: 61 frames in 0.508 s.
        {"the game's own 120 per second", 1.0, 61, 1.0 / 120, "FPS: 120"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make();
        harness->clock().SetTimeScale(c.timeScale);
        harness->RunFrames(c.frames - 1, c.step);
        EXPECT_EQ(label->text, "FPS: -");  // not half a second yet
        harness->RunFrame(c.step);
        EXPECT_EQ(label->text, c.shown);
    }
}

TEST_F(FPSDisplayTest, TheRemainderCarriesIntoTheNextWindow) {
    SceneHarness& h = *harness;
    h.RunFrames(3, 0.2);  // 0.6 s: one reading at 0.6 s of 3 frames, 0.1 s carried
    EXPECT_EQ(label->text, "FPS: 5");
    EXPECT_EQ(display->frameCount, 0);
    EXPECT_FLOAT_EQ(display->time, 0.1f);
    h.RunFrames(2, 0.2);  // 0.5 s since: 2 frames over 0.5 s
    EXPECT_EQ(label->text, "FPS: 4");
}

TEST_F(FPSDisplayTest, GoMenuLoadsTheMainMenu) {
    SceneHarness& h = *harness;
    h.world().RegisterScene(0, "Menu", [](Scene& s) { s.CreateObject("MenuMarker"); });
    display->GoMenu();
    h.RunFrame();
    EXPECT_EQ(h.scene().buildIndex(), 0);
    EXPECT_NE(h.scene().FindObject("MenuMarker"), nullptr);
}

}  // namespace
}  // namespace engine::test
