/*
 * Paints small UI trees into a draw list and checks the order, geometry and colours of the
 * commands. Each test builds objects under the rig's canvas, calls the painter and reads the list
 * either as a string with one letter per command or by taking single commands out of it. The list
 * is reused between paints, so a test that paints twice also relies on the old commands being
 * replaced. Positions are in pixels on a 1920x1080 screen.
 */
#include "engine/ui/UiPainter.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ui/UiTestRig.h"

namespace engine::test {
namespace {

// What each command is, in order: a panel's rounded rectangle 'R', a quad
// 'Q', a glyph 'g', a clip 'C'.
std::string Shape(const UiDrawList& list) {
    std::string s;
    for (const auto& c : list.commands) {
        // Whatever is none of the three tested kinds is counted as a clip.
        s += std::holds_alternative<UiRoundedRectCmd>(c) ? 'R'
             : std::holds_alternative<UiQuadCmd>(c)      ? 'Q'
             : std::holds_alternative<UiGlyphCmd>(c)     ? 'g'
                                                         : 'C';
    }
    return s;
}

// Removes corners, outline and shadow, so the panel is drawn as a single quad and the expected
// command strings stay short.
Image& Plain(Transform& parent, const std::string& name, Vec2 size, Vec4 colour) {
    Image& img = UiFactory::CreatePanel(parent, name, size);
    img.cornerRadius = 0.0f;
    img.outlineWidth = 0.0f;
    img.shadowColour = Vec4(0.0f);
    img.colour = colour;
    return img;
}

class UiPainterTest : public ::testing::Test {
protected:
    UiTestRig rig;
    UiDrawList list;
    void Paint() { UiPainter::Paint(rig.h.scene(), list); }
};

TEST_F(UiPainterTest, DrawsParentsBeforeChildrenInSiblingOrderAndSkipsHiddenObjects) {
    Image& panel = Plain(rig.root(), "Panel", Vec2(800.0f, 600.0f), Vec4(0, 0, 1, 1));
    UiFactory::CreateLabel(panel.transform(), "Title", "Hi", 40.0f, Vec2(200.0f, 60.0f));
    Image& after = Plain(rig.root(), "After", Vec2(100.0f), Vec4(0, 1, 0, 1));
    Image& hidden = Plain(panel.transform(), "Hidden", Vec2(50.0f), Vec4(1, 0, 0, 1));
    Image& leaving = Plain(panel.transform(), "Leaving", Vec2(50.0f), Vec4(1, 1, 0, 1));
    hidden.object().SetActive(false);
    // No frame runs before the paint, so the object is marked for destruction but may still be in
    // the tree; the painter has to leave it out.
    Destroy(&leaving.object());
    Paint();
    // The canvas clip, the panel, the two glyphs of "Hi", then the sibling. Neither Hidden nor
    // Leaving appears.
    EXPECT_EQ(Shape(list), "CQggQ");
    // Index 0 is the clip, so quads start at 1. std::get throws if the command is not a quad.
    auto colourAt = [&](size_t i) { return std::get<UiQuadCmd>(list.commands[i]).colour; };
    EXPECT_EQ(colourAt(1), Vec4(0, 0, 1, 1));
    EXPECT_EQ(colourAt(4), Vec4(0, 1, 0, 1));
    // Moving a sibling first draws it first.
    after.transform().SetAsFirstSibling();
    Paint();
    EXPECT_EQ(Shape(list), "CQQgg");
    EXPECT_EQ(colourAt(1), Vec4(0, 1, 0, 1));
    // The panel's own quad covers its rectangle in pixels (y up).
    const auto& q = std::get<UiQuadCmd>(list.commands[2]);
    // Centred on the screen: (1920 - 800) / 2 = 560 and (1080 - 600) / 2 = 240. Corner 0 is the
    // lower left and corner 2 the upper right.
    EXPECT_EQ(q.corners[0], Vec2(560.0f, 240.0f));
    EXPECT_EQ(q.corners[2], Vec2(1360.0f, 840.0f));
}

TEST_F(UiPainterTest, AMaskClipsWhatLiesBelowItAndOnlyThat) {
    RectTransform& view = UiFactory::CreateRect(rig.root(), "Viewport", Vec2(400.0f, 300.0f));
    view.object().AddComponent<RectMask>();
    Plain(view.transform(), "Inside", Vec2(1000.0f, 100.0f), Vec4(1));
    Plain(rig.root(), "Outside", Vec2(100.0f), Vec4(1));
    Paint();
    // The mask's clip, the child, then the clip set back to the whole screen for the sibling
    // outside.
    ASSERT_EQ(Shape(list), "CQCQ");
    const UiRect clip = std::get<UiClipCmd>(list.commands[0]).rect;
    // (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390.
    EXPECT_EQ(clip, (UiRect{Vec2(760.0f, 390.0f), Vec2(400.0f, 300.0f)}));
    EXPECT_EQ(std::get<UiClipCmd>(list.commands[2]).rect, (UiRect{Vec2(0.0f), Vec2(1920.0f, 1080.0f)}));
    // Children wholly outside the mask are not drawn at all.
    RectTransform& far = *Plain(view.transform(), "Far", Vec2(50.0f), Vec4(1)).rectTransform();
    far.SetAnchoredPosition(Vec2(1500.0f, 0.0f));
    Paint();
    // Still the two earlier quads: Far begins 1475 units right of the view's centre, while the
    // mask ends at 200.
    EXPECT_EQ(list.Count<UiQuadCmd>(), 2);
}

TEST_F(UiPainterTest, CanvasGroupsFadeTheirBranchAndWidgetsTintTheirGraphic) {
    Image& panel = Plain(rig.root(), "Panel", Vec2(300.0f), Vec4(1, 1, 1, 0.8f));
    CanvasGroup& group = panel.object().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    Button& b = UiFactory::CreateButton(panel.transform(), "Ok", "OK", Vec2(200.0f, 80.0f));
    b.interactable = false;
    // Lets the button take on its disabled tint before painting.
    rig.Frame(30);
    Paint();
    ASSERT_FALSE(list.commands.empty());
    // The panel's own alpha times the group's: 0.8 * 0.5.
    EXPECT_NEAR(std::get<UiQuadCmd>(list.commands[1]).colour.w, 0.4f, 1e-5f);
    const UiRoundedRectCmd* button = nullptr;
    for (const auto& c : list.commands) {
        // The outline tells the button's body apart from other rounded rectangles.
        if (auto* r = std::get_if<UiRoundedRectCmd>(&c); r && r->outlineWidth > 0.0f) button = r;
    }
    ASSERT_NE(button, nullptr);
    // Multiplied component by component: theme colour, the disabled tint, then the group's alpha
    // on w.
    const Vec4 expected = UiTheme::Default().button * b.colours.disabled * Vec4(1, 1, 1, 0.5f);
    EXPECT_NEAR(glm::length(button->fill - expected), 0.0f, 1e-3f);
    group.alpha = 0.0f;  // a faded-out panel draws nothing
    Paint();
    // Even the canvas clip is left out when nothing is visible.
    EXPECT_EQ(list.commands.size(), 0u);
}

TEST_F(UiPainterTest, HigherSortingOrderCanvasesDrawLater) {
    Plain(rig.root(), "Hud", Vec2(100.0f), Vec4(1, 0, 0, 1));
    Canvas& popup = UiFactory::CreateCanvas(rig.h.scene(), "Popup");
    popup.sortingOrder = 10;
    Plain(popup.transform(), "Dialog", Vec2(100.0f), Vec4(0, 1, 0, 1));
    // Created last but sorted lowest, so creation order alone would give a different result.
    Canvas& back = UiFactory::CreateCanvas(rig.h.scene(), "Back");
    back.sortingOrder = -1;
    Plain(back.transform(), "Sky", Vec2(100.0f), Vec4(0, 0, 1, 1));
    Paint();
    std::vector<Vec4> order;
    for (const auto& c : list.commands) {
        // Clips between the canvases are skipped; the colours identify the panels.
        if (auto* q = std::get_if<UiQuadCmd>(&c)) order.push_back(q->colour);
    }
    EXPECT_EQ(order, (std::vector<Vec4>{{0, 0, 1, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}}));
}

TEST_F(UiPainterTest, SlicedImagesKeepTheirBorderAndRoundedPanelsCarryTheirLook) {
    auto tex = Texture::Solid("frame", 64, 64, Vec4(1));
    Image& frame = Plain(rig.root(), "Frame", Vec2(300.0f, 100.0f), Vec4(1));
    frame.sprite = Sprite::FromTexture(tex, Vec4(16.0f, 16.0f, 16.0f, 16.0f));
    frame.type = ImageType::Sliced;
    Paint();
    // Four corners, four edges and the middle.
    ASSERT_EQ(list.Count<UiQuadCmd>(), 9);
    const auto& corner = std::get<UiQuadCmd>(list.commands[1]);  // lower-left slice
    // (1920 - 300) / 2 = 810 and (1080 - 100) / 2 = 490. The corner slice keeps its 16 pixels,
    // which gives 826 and 506.
    EXPECT_EQ(corner.corners[0], Vec2(810.0f, 490.0f));
    EXPECT_EQ(corner.corners[2], Vec2(826.0f, 506.0f));
    // The border takes 16 of 64 texels: u = 0.25, and v = 1 - 0.25 = 0.75.
    EXPECT_EQ(corner.uv[2], Vec2(0.25f, 0.75f));  // up to the border, v grows down

    // The sprite stays set, so the rounded panel must carry its texture as well.
    frame.type = ImageType::Simple;
    frame.cornerRadius = 24.0f;
    frame.outlineWidth = 3.0f;
    frame.outlineColour = Vec4(1, 1, 0, 1);
    frame.shadowColour = Vec4(0, 0, 0, 0.5f);
    Paint();
    ASSERT_EQ(Shape(list), "CRRR");  // two shadow layers, then the panel
    const auto& panel = std::get<UiRoundedRectCmd>(list.commands[3]);
    EXPECT_EQ(panel.texture, tex);
    EXPECT_FLOAT_EQ(panel.radius, 24.0f);
    EXPECT_FLOAT_EQ(panel.outlineWidth, 3.0f);
    // The rectangle is stored in local units, so its transform has to be applied before comparing
    // pixels.
    EXPECT_EQ(panel.transform.Apply(panel.local.min), Vec2(810.0f, 490.0f));
}

TEST_F(UiPainterTest, AShadowKnowsThePartItsOpaquePanelHides) {
    Image& panel = Plain(rig.root(), "Panel", Vec2(300.0f, 100.0f), Vec4(0.1f, 0.1f, 0.3f, 1.0f));
    panel.cornerRadius = 20.0f;
    panel.shadowColour = Vec4(0, 0, 0, 0.35f);
    CanvasGroup& group = panel.object().AddComponent<CanvasGroup>();
    // Repaints and collects the covered part of each shadow. The black shadow has a red value of 0
    // and the panel has 0.1, which is how the filter separates them.
    auto shadowsCovered = [&] {
        Paint();
        std::vector<UiRect> covered;
        for (const auto& c : list.commands) {
            if (auto* r = std::get_if<UiRoundedRectCmd>(&c); r && r->fill.x == 0.0f) {
                covered.push_back(r->covered);
            }
        }
        return covered;
    };
    // Inside the rounded corners, less a unit for the smoothed edge.
    const UiRect rect = panel.rectTransform()->rect();
    // With a radius of 20 the corner's arc comes in by 20 * (1 - 0.7071) = 5.86; one more unit
    // makes 6.86, and the expected inset is 7. Taken off both sides, 300x100 becomes 286x86.
    const UiRect inner{rect.min + Vec2(7.0f), rect.size - Vec2(14.0f)};
    std::vector<UiRect> covered = shadowsCovered();
    // One rectangle for each of the two shadow layers.
    ASSERT_EQ(covered.size(), 2u);
    for (const UiRect& c : covered) {
        EXPECT_EQ(c.min, inner.min);
        EXPECT_EQ(c.size, inner.size);
    }
    // What shows through the panel keeps its whole shadow.
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"faded by its group", [&] { group.alpha = 0.5f; }},
        {"translucent", [&] { panel.colour.w = 0.5f; }},
        {"a picture", [&] { panel.sprite = Sprite::FromTexture(Texture::Solid("p", 8, 8, Vec4(1))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the plain opaque panel, so a single change is responsible for the
        // result.
        group.alpha = 1.0f;
        panel.colour.w = 1.0f;
        panel.sprite = Sprite{};
        c.change();
        covered = shadowsCovered();
        ASSERT_EQ(covered.size(), 2u);
        // An empty rectangle means that no part of the shadow counts as hidden.
        for (const UiRect& r : covered) EXPECT_EQ(r.size, Vec2(0.0f));
    }
}

}  // namespace
}  // namespace engine::test
