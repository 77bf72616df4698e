// The parts of the window the UI paints over opaquely, which the front end
// leaves unshaded when it draws the world: only plain, fully opaque,
// upright panels count, and only where no rounded corner, edge blending or
// clip can leave a see-through pixel. Headless: painting needs no GL.
#include <gtest/gtest.h>

#include <string>

#include "app/UiRenderer.h"
#include "engine/core/Object.h"
#include "engine/media/Input.h"
#include "engine/media/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/SceneHarness.h"

namespace app {
namespace {

using engine::UiRect;
using engine::Vec2;
using engine::Vec4;

constexpr Vec2 kWindow{1920.0f, 1080.0f};  // the canvas's own size: canvas units are pixels

class UiOpaqueAreasTest : public ::testing::Test {
protected:
    engine::test::SceneHarness h;
    engine::Canvas* canvas = nullptr;
    UiRenderer ui;

    void SetUp() override {
        engine::Input::Get().SetScreenSize(kWindow);
        canvas = &engine::UiFactory::CreateCanvas(h.scene(), "Canvas", false);
    }

    // A panel of `size` centred at `centre` (pixels from the window's bottom-left).
    engine::Image& Panel(const std::string& name, Vec2 centre, Vec2 size, Vec4 colour,
                         float radius) {
        engine::Image& img = engine::UiFactory::CreatePanel(canvas->transform(), name, size);
        img.colour = colour;
        img.cornerRadius = radius;
        img.outlineWidth = 0.0f;
        img.shadowColour = Vec4(0.0f);
        img.object().GetComponent<engine::RectTransform>()->SetAnchoredPosition(centre -
                                                                                kWindow * 0.5f);
        return img;
    }

    const std::vector<UiRect>& Areas() {
        h.RunFrame();
        ui.Prepare(h.scene(), kWindow);
        return ui.opaqueAreas();
    }
};

bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y &&
           inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

TEST_F(UiOpaqueAreasTest, OpaqueUprightPanelsCoverTheirInsideOnWholePixels) {
    struct Case {
        const char* name;
        float radius;
        Vec2 expectedMin, expectedMax;  // pixels
    };
    // A 400x200 panel centred at (600, 400): x 400..800, y 300..500. A square
    // one loses the pixel of edge blending; a rounded one also the part of
    // its corners' arcs outside the square whose corners lie on them.
    const Case cases[] = {
        {"Square", 0.0f, {401.0f, 301.0f}, {799.0f, 499.0f}},
        {"Rounded", 40.0f, {413.0f, 313.0f}, {787.0f, 487.0f}},  // 40 * 0.2929 + 1 = 12.7
        {"Pill", 500.0f, {431.0f, 331.0f}, {769.0f, 469.0f}},    // the radius stops at 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Image& panel = Panel(c.name, {600.0f, 400.0f}, {400.0f, 200.0f}, Vec4(0.1f, 0.2f, 0.4f, 1.0f),
                                     c.radius);
        const auto& areas = Areas();
        ASSERT_EQ(areas.size(), 1u);
        EXPECT_EQ(areas[0].min, c.expectedMin);
        EXPECT_EQ(areas[0].max(), c.expectedMax);
        EXPECT_TRUE(Inside(areas[0], UiRect{{400.0f, 300.0f}, {400.0f, 200.0f}}));
        engine::DestroyImmediate(&panel.object());
        h.RunFrame();
    }
}

TEST_F(UiOpaqueAreasTest, SeeThroughTexturedTurnedAndTinyPanelsCoverNothing) {
    Panel("Glass", {300.0f, 300.0f}, {300.0f, 200.0f}, Vec4(1.0f, 1.0f, 1.0f, 0.9f), 10.0f);
    engine::Image& picture =
        Panel("Picture", {900.0f, 300.0f}, {300.0f, 200.0f}, Vec4(1.0f), 10.0f);
    picture.sprite = engine::Sprite::FromTexture(engine::Texture::Solid("p", 8, 8, Vec4(1.0f)));
    engine::Image& turned = Panel("Turned", {1500.0f, 300.0f}, {300.0f, 200.0f}, Vec4(1.0f), 10.0f);
    turned.transform().SetLocalEulerAngles(engine::Vec3(0.0f, 0.0f, 20.0f));
    Panel("Dot", {300.0f, 800.0f}, {14.0f, 14.0f}, Vec4(1.0f), 0.0f);
    EXPECT_TRUE(Areas().empty());

    // Faded out by a tween or a group: see-through, however opaque its colour.
    engine::Image& faded = Panel("Faded", {900.0f, 800.0f}, {300.0f, 200.0f}, Vec4(1.0f), 0.0f);
    EXPECT_EQ(Areas().size(), 1u);
    faded.colour.w = 0.5f;
    EXPECT_TRUE(Areas().empty());
}

TEST_F(UiOpaqueAreasTest, AreasStayInsideTheWindow) {
    // Half off the left edge of the window.
    Panel("Edge", {0.0f, 540.0f}, {400.0f, 400.0f}, Vec4(1.0f), 0.0f);
    const auto& areas = Areas();
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].min, Vec2(0.0f, 341.0f));
    EXPECT_EQ(areas[0].max(), Vec2(199.0f, 739.0f));
}

TEST_F(UiOpaqueAreasTest, APanelInAScrollViewCoversOnlyWhatItsViewportShows) {
    // A long opaque row in a 500x200 scroll view centred in the window.
    engine::ScrollRect& scroll = engine::UiFactory::CreateScrollView(
        canvas->transform(), "Row", Vec2(500.0f, 200.0f), true, false);
    scroll.content->SetSizeDelta(Vec2(2000.0f, 200.0f));
    engine::Image& row =
        engine::UiFactory::CreatePanel(scroll.content->transform(), "Strip", {2000.0f, 150.0f});
    row.colour = Vec4(0.3f, 0.3f, 0.3f, 1.0f);
    row.cornerRadius = 0.0f;
    row.shadowColour = Vec4(0.0f);
    const auto& areas = Areas();
    ASSERT_FALSE(areas.empty());
    const UiRect viewport{{710.0f, 440.0f}, {500.0f, 200.0f}};
    for (const UiRect& a : areas) {
        EXPECT_TRUE(Inside(a, viewport)) << a.min.x << "," << a.min.y << " " << a.size.x << "x"
                                         << a.size.y;
        EXPECT_GT(a.size.x, 400.0f);  // the row still hides most of the view
    }
}

}  // namespace
}  // namespace app
