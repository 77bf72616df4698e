/*
 * Checks a slider's value, its fill width and its change notices, first through setters and then
 * through the pointer. The fixture's listener records each reported value in a shared list, so a
 * test can tell a silent change from an announced one.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ui/UiTestRig.h"

namespace engine::test {
namespace {

// A health bar 500 wide (492 inside its fill area), 0..100.
class SliderTest : public ::testing::Test {
protected:
    UiTestRig rig;
    Slider& bar = UiFactory::CreateSlider(rig.root(), "Health", Vec2(500.0f, 40.0f), 0.0f, 100.0f, 100.0f);
    std::vector<float> told;
    void SetUp() override {
        // Added after creation, so the list starts empty although the bar already stands at 100.
        bar.onValueChanged.AddListener([this](float v) { told.push_back(v); });
    }
    float FillWidth() { return bar.fillRect->ScreenRect().size.x; }
};

TEST_F(SliderTest, ValueIsClampedToTheRangeAndTheFillFollows) {
    struct Case {
        float set, value, fill;
    };
    const Case cases[] = {{87.0f, 87.0f, 0.87f * 492.0f}, {450.0f, 100.0f, 492.0f}, {-5.0f, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set);
        bar.SetValue(c.set);
        EXPECT_FLOAT_EQ(bar.value(), c.value);
        EXPECT_NEAR(FillWidth(), c.fill, 1e-2f);
    }
    // Listeners get the clamped value: 450 arrives as 100.
    EXPECT_EQ(told, (std::vector<float>{87.0f, 100.0f, 0.0f}));
}

TEST_F(SliderTest, ChangingTheRangeReclampsAndWholeNumbersRound) {
    bar.SetMaxValue(400.0f);  // the equipment screen's health row
    // Raising the maximum leaves the value alone and reports nothing; lowering it below the value
    // clamps and reports.
    EXPECT_FLOAT_EQ(bar.value(), 100.0f);
    EXPECT_TRUE(told.empty());
    bar.SetMaxValue(50.0f);
    EXPECT_FLOAT_EQ(bar.value(), 50.0f);
    EXPECT_EQ(told, std::vector<float>{50.0f});
    bar.SetWholeNumbers(true);
    bar.SetValueWithoutNotify(12.6f);
    EXPECT_FLOAT_EQ(bar.value(), 13.0f);
    // 12.6 was rounded to 13 without a second notice.
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(SliderTest, PressingAndDraggingAlongTheBarSetsTheValue) {
    // The fill's parent spans the full track, while the fill itself changes width with the value.
    const UiRect area = bar.fillRect->parentElement()->ScreenRect();
    rig.Press(Vec2(area.min.x + area.size.x * 0.25f, area.center().y));
    EXPECT_NEAR(bar.value(), 25.0f, 0.01f);
    // 30 above the centre is off the 40-high bar, yet the drag still counts.
    rig.MoveTo(Vec2(area.min.x + area.size.x * 0.75f, area.center().y + 30.0f));
    EXPECT_NEAR(bar.value(), 75.0f, 0.01f);
    rig.Release(Vec2(area.max().x + 100.0f, area.center().y));  // the drag follows to the end
    EXPECT_NEAR(bar.value(), 100.0f, 0.01f);
    bar.interactable = false;  // a display-only bar ignores the pointer
    // If this tap were taken, the value would drop to about 0.2.
    rig.Tap(Vec2(area.min.x + 1.0f, area.center().y));
    EXPECT_NEAR(bar.value(), 100.0f, 0.01f);
}

}  // namespace
}  // namespace engine::test
