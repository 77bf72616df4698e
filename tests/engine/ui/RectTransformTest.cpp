/*
 * Checks how anchors, pivot, position and size delta turn into pixel rectangles, using a child
 * inside a centred panel whose corners are known. Further tests change the parent's size or move,
 * scale and rotate the child through its transform, then read the rectangle back. The canvas test
 * uses a scene of its own and varies the screen size to check the scale factor.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ui/UiTestRig.h"

namespace engine::test {
namespace {

void ExpectRect(const UiRect& r, Vec2 min, Vec2 size) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.size.x, size.x, 1e-3f);
    EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

// A 400x200 panel centred on the canvas: its lower-left corner is pixel (760, 440).
class RectTransformTest : public ::testing::Test {
protected:
    UiTestRig rig;
    RectTransform& panel = UiFactory::CreateRect(rig.root(), "Panel", Vec2(400.0f, 200.0f));
    RectTransform& child = UiFactory::CreateRect(panel.transform(), "Child", Vec2(10.0f));
};

TEST_F(RectTransformTest, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Vec2 screenMin, screenSize;
    };
    // In the second case the anchor is the panel's top-left corner, pixel (760, 640). Moving by
    // (10, -20) puts the pivot at (770, 620), and the box hangs 50 below it, so its lower edge is
    // 570. With stretched anchors the size delta is added to the panel's size: 400 - 40 = 360 and
    // 200 - 20 = 180.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515}, {100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {770, 570}, {100, 50}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {80, 40}, {1080, 440}, {80, 40}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-40, -20}, {785, 450}, {360, 180}},
        {"stretched across, fixed height, top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {760, 600}, {400, 30}},
        {"pivot moves the point the position sets", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {50, 50}, {910, 490}, {50, 50}},
    };
    // All five properties are set in each pass, so nothing carries over from the previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        child.SetAnchors(c.anchorMin, c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.position);
        ExpectRect(child.ScreenRect(), c.screenMin, c.screenSize);
    }
}

TEST_F(RectTransformTest, StretchedChildFollowsItsParentsSize) {
    child.Stretch(10.0f, 20.0f, 30.0f, 40.0f);  // left, right, top, bottom
    // The insets are kept as distances to the panel's edges: x 760 + 10, y 440 + 40, width 400 -
    // 30, height 200 - 70.
    ExpectRect(child.ScreenRect(), {770, 480}, {370, 130});
    panel.SetSizeDelta(Vec2(600.0f, 300.0f));
    ExpectRect(child.ScreenRect(), {670, 430}, {570, 230});
    // For a stretched child the anchored position is the pivot's shift from the middle of the
    // anchors, here (10 - 20) / 2 = -5.
    EXPECT_NEAR(child.anchoredPosition().x, 10.0f * 0.5f - 20.0f * 0.5f, 1e-4f);
}

TEST_F(RectTransformTest, WorldPositionsArePixelsAndMovesThroughTheTransformAreKept) {
    child.Place(Vec2(0.0f), Vec2(0.0f), Vec2(20.0f), Vec2(0.0f));  // pivot on the panel's corner
    EXPECT_NEAR(child.transform().position().x, 760.0f, 1e-3f);
    EXPECT_NEAR(child.transform().position().y, 440.0f, 1e-3f);
    child.transform().SetPosition(Vec3(800.0f, 500.0f, 0.0f));
    // The world move is turned back into an anchored position: 800 - 760 = 40 and 500 - 440 = 60.
    // Without that the layout pass would put the child back in the corner.
    EXPECT_NEAR(child.anchoredPosition().x, 40.0f, 1e-3f);
    EXPECT_NEAR(child.anchoredPosition().y, 60.0f, 1e-3f);
    rig.Frame();  // the layout pass keeps the move
    ExpectRect(child.ScreenRect(), {800, 500}, {20, 20});
}

TEST_F(RectTransformTest, ScaleAndRotationOfTheTransformApplyAroundThePivot) {
    child.Place(Vec2(0.5f), Vec2(0.0f), Vec2(100.0f, 40.0f));
    child.transform().SetLocalScale(Vec3(2.0f, 2.0f, 1.0f));
    // The pivot is the centre (960, 540), so doubling the size moves the lower-left corner out to
    // (860, 500).
    ExpectRect(child.ScreenRect(), {860, 500}, {200, 80});
    child.transform().SetLocalScale(Vec3(1.0f));
    child.transform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
    // A quarter turn swaps width and height around the same centre.
    ExpectRect(child.ScreenRect(), {940, 490}, {40, 100});
    // This point is 45 above the centre and is inside only because the child is turned; the next
    // one is 45 to the right and would be inside only if it were not.
    EXPECT_TRUE(child.ContainsScreenPoint(Vec2(960.0f, 585.0f)));
    EXPECT_FALSE(child.ContainsScreenPoint(Vec2(1005.0f, 540.0f)));
}

TEST(CanvasTest, ScaleMatchesWidthAndHeightHalfAndHalf) {
    struct Case {
        Vec2 screen;
        float scale;
    };
    // The scale is the square root of the width ratio times the height ratio, measured against
    // 1920x1080.
    const Case cases[] = {
        {{1920, 1080}, 1.0f},
        {{1280, 720}, 2.0f / 3.0f},
        {{3840, 2160}, 2.0f},
        {{2400, 1080}, 1.1180340f},  // a wide phone: sqrt(1.25 * 1)
        {{1024, 768}, 0.6158403f},   // a 4:3 desktop: sqrt(0.5333 * 0.7111)
    };
    SceneHarness h;
    Canvas& canvas = UiFactory::CreateCanvas(h.scene(), "Canvas", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        canvas.screenSizeOverride = c.screen;
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
        // The canvas size is in canvas units, so multiplying by the scale gives the screen's
        // pixels: at 1280x720 the canvas is still 1920 wide.
        EXPECT_NEAR(canvas.size().x * canvas.scaleFactor(), c.screen.x, 1e-2f);
        // An element pinned to the top-right corner stays there at every size.
        RectTransform& corner = UiFactory::CreateRect(canvas.transform(), "Corner", Vec2(100.0f));
        corner.Place(Vec2(1.0f), Vec2(0.0f), Vec2(100.0f), Vec2(1.0f));
        const UiRect r = corner.ScreenRect();
        EXPECT_NEAR(r.max().x, c.screen.x, 1e-2f);
        EXPECT_NEAR(r.max().y, c.screen.y, 1e-2f);
        EXPECT_NEAR(r.size.x, 100.0f * c.scale, 1e-2f);
        // Removed at once, so the next screen size starts without this corner element.
        DestroyImmediate(&corner.object());
    }
}

}  // namespace
}  // namespace engine::test
