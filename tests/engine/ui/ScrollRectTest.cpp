/*
 * Drives a horizontal and a vertical scroll view through simulated frames, drags, taps and wheel
 * input, and checks where the content ends up. The fixture builds the view and its cards, then
 * runs one frame so the layout has sized the content before a test body starts. Tests compare two
 * readings of the same state: the normalized position the view reports and the real distance
 * between the content's and the viewport's screen edges.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ui/UiTestRig.h"

namespace engine::test {
namespace {

// The story carousel's shape: a 600x300 horizontal view (584 wide inside its
// insets) over a row of ten 200-wide cards, so 1416 units to scroll.
class ScrollRectTest : public ::testing::Test {
protected:
    UiTestRig rig;
    // Members initialise in declaration order: the view needs the rig's root, and content below
    // needs the view.
    ScrollRect& scroll = UiFactory::CreateScrollView(rig.root(), "Carousel", Vec2(600.0f, 300.0f), true, false);
    RectTransform& content = *scroll.content;
    Button* card1 = nullptr;
    static constexpr float kRange = 2000.0f - 584.0f;

    void SetUp() override {
        content.object().AddComponent<HorizontalLayoutGroup>();
        // The fitter gives the content the width its layout group asks for: 10 cards of 200 make
        // 2000.
        content.object().AddComponent<ContentSizeFitter>().horizontalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) {
            Button& card = UiFactory::CreateButton(content.transform(), "Card " + std::to_string(i),
                                                   "Level", Vec2(200.0f, 280.0f));
            if (i == 1) card1 = &card;
        }
        // Layout has to run once here, or the tests would read the content's size before it is
        // fitted.
        rig.Frame();
    }
    // How far the content's left edge lies left of the viewport's.
    float Scrolled() { return scroll.viewport->ScreenRect().min.x - content.ScreenRect().min.x; }
};

TEST_F(ScrollRectTest, ContentSizeComesFromItsLayout) {
    EXPECT_NEAR(content.rect().size.x, 2000.0f, 1e-3f);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.0f, 1e-5f);
}

TEST_F(ScrollRectTest, NormalizedPositionIsClampedAndMovesTheContent) {
    struct Case {
        float set, value;
    };
    // The order matters: each clamped value follows one inside the range, and the closing 0.5
    // shows that the view still moves after being clamped. As a distance, 0.25 is 354 units and
    // 0.5 is 708.
    const Case cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.0f, 1.0f}, {2.0f, 1.0f}, {0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set);
        scroll.SetHorizontalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll.horizontalNormalizedPosition(), c.value, 1e-4f);
        EXPECT_NEAR(Scrolled(), c.value * kRange, 1e-2f);
        rig.Frame();  // and it stays there
        EXPECT_NEAR(Scrolled(), c.value * kRange, 1e-2f);
    }
}

TEST_F(ScrollRectTest, DragMovesTheContentAndStopsAtTheEnds) {
    scroll.inertia = false;
    // From 200 to -100 is 300 units to the left, well inside the 1416 available, so content and
    // pointer move one to one.
    rig.Drag(UiTestRig::Pixel(Vec2(200.0f, 0.0f)), UiTestRig::Pixel(Vec2(-100.0f, 0.0f)), 6);
    EXPECT_NEAR(Scrolled(), 300.0f, 1e-2f);
    rig.Frame(30);
    EXPECT_NEAR(Scrolled(), 300.0f, 1e-2f);  // no inertia: it stays
    // Only 1116 units are left, so 3000 more must stop at the end. The start at -280 is still
    // inside the view, whose half width is 300.
    rig.Drag(UiTestRig::Pixel(Vec2(-280.0f, 0.0f)), UiTestRig::Pixel(Vec2(-280.0f - 3000.0f, 0.0f)), 10);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 1.0f, 1e-4f);
    rig.Drag(UiTestRig::Pixel(Vec2(-280.0f, 0.0f)), UiTestRig::Pixel(Vec2(5000.0f, 0.0f)), 10);
    EXPECT_NEAR(scroll.horizontalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, WithInertiaTheContentGlidesOnAfterReleaseAndSlowsDown) {
    scroll.inertia = true;
    rig.Drag(UiTestRig::Pixel(Vec2(200.0f, 0.0f)), UiTestRig::Pixel(Vec2(40.0f, 0.0f)), 4);
    const float atRelease = Scrolled();
    EXPECT_LT(scroll.velocity().x, 0.0f);  // the content moves left
    // Two windows of equal length, so the distances covered in them compare the speeds.
    rig.Frame(8);
    const float soon = Scrolled();
    rig.Frame(8);
    const float later = Scrolled();
    EXPECT_GT(soon, atRelease);
    EXPECT_GT(later - soon, 0.0f);
    EXPECT_LT(later - soon, soon - atRelease);  // slowing down
    rig.Frame(1000);
    // Exact equality: the glide has to come to a full stop, not just become very slow.
    EXPECT_EQ(scroll.velocity(), Vec2(0.0f));
}

TEST_F(ScrollRectTest, DraggingAcrossACardScrollsInsteadOfClicking) {
    int clicks = 0;
    card1->onClick.AddListener([&] { ++clicks; });
    scroll.SetHorizontalNormalizedPosition(0.0f);
    const Vec2 onCard = card1->GetComponent<RectTransform>()->ScreenRect().center();
    rig.Drag(onCard, onCard - Vec2(150.0f, 0.0f), 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(Scrolled(), 100.0f);
    // The card has moved with the content, so its centre is read again. This click also proves
    // that the listener works, which gives the earlier count of 0 its meaning.
    rig.Tap(card1->GetComponent<RectTransform>()->ScreenRect().center());
    EXPECT_EQ(clicks, 1);
}

TEST(ScrollRectVerticalTest, VerticalOneIsTheTopAndTheWheelScrolls) {
    UiTestRig rig;
    ScrollRect& scroll = UiFactory::CreateScrollView(rig.root(), "Shop", Vec2(400.0f, 516.0f), false, true);
    RectTransform& content = *scroll.content;
    VerticalLayoutGroup& column = content.object().AddComponent<VerticalLayoutGroup>();
    // The rows are created 10 wide; these two flags let the column set their width.
    column.controlChildWidth = true;
    column.forceExpandWidth = true;
    content.object().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 10; ++i) UiFactory::CreateRect(content.transform(), "Row", Vec2(10.0f, 100.0f));
    rig.Frame();
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);  // starts at the top
    scroll.SetVerticalNormalizedPosition(0.0f);
    // Position 0 is the bottom: the lower edges of content and viewport meet.
    EXPECT_NEAR(content.ScreenRect().min.y, scroll.viewport->ScreenRect().min.y, 1e-2f);
    Input::Get().BeginFrame();
    // The pointer is placed over the view before the wheel turns.
    Input::Get().PointerMove(UiTestRig::Pixel(Vec2(0.0f)));
    Input::Get().Scroll(2.0f);  // up: back towards the top
    rig.h.RunFrame(UiTestRig::kStep);
    // Ten rows of 100 in a viewport 500 high (516 less the insets) leave 500 to scroll. A
    // sensitivity of 25, for example, would give 50 / 500 = 0.1.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 2.0f * scroll.scrollSensitivity / 500.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
