/*
 * Drives a three-option dropdown through its setters and through simulated taps, and checks value,
 * caption and notifications together. A listener added before each test appends what it is told to
 * a vector, so a silent change shows up as an empty vector. The last test goes through the opened
 * list itself.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine/ui/UiTestRig.h"

namespace engine::test {
namespace {

// The custom-match screen's time dropdown, centred on the canvas.
class DropdownTest : public ::testing::Test {
protected:
    UiTestRig rig;
    // Initialised from the rig, so it has to stay declared after it.
    Dropdown& dropdown = UiFactory::CreateDropdown(rig.root(), "Time", {"Pagi", "Siang", "Malam"},
                                                   Vec2(400.0f, 80.0f));
    std::vector<int> told;
    void SetUp() override {
        dropdown.onValueChanged.AddListener([this](int v) { told.push_back(v); });
    }
    const std::string& caption() { return dropdown.captionText->text; }
};

TEST_F(DropdownTest, ValueSetterClampsAndNotifiesOnlyChanges) {
    EXPECT_EQ(caption(), "Pagi");
    struct Case {
        int set, value;
        std::vector<int> told;
    };
    // The cases build on each other, starting from value 0: 5 clamps to 2 and notifies, 2 again is
    // no change and stays silent, -1 clamps to 0 and notifies. Reordering them changes the
    // expected notifications.
    const Case cases[] = {{5, 2, {2}}, {2, 2, {}}, {-1, 0, {0}}, {1, 1, {1}}, {1, 1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.set);
        told.clear();
        dropdown.SetValue(c.set);
        EXPECT_EQ(dropdown.value(), c.value);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(caption(), dropdown.options[static_cast<size_t>(c.value)].text);
    }
}

TEST_F(DropdownTest, WithoutNotifyTheCaptionStillFollowsAndRefreshShowsNewTexts) {
    dropdown.SetValueWithoutNotify(9);
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(caption(), "Malam");
    EXPECT_TRUE(told.empty());
    // Editing an option's text in place does not touch the caption; it keeps the old text until
    // RefreshShownValue.
    dropdown.options[2].text = "Night";
    EXPECT_EQ(caption(), "Malam");
    dropdown.RefreshShownValue();
    EXPECT_EQ(caption(), "Night");
    dropdown.ClearOptions();
    dropdown.SetValue(1);  // nothing to choose: ignored
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(caption(), "");
    EXPECT_TRUE(told.empty());
}

TEST_F(DropdownTest, RemoveAllListenersKeepsBindingsFromSceneData) {
    // Static, so the handler can reach it without a capture; cleared because it outlives a single
    // run of the test.
    static std::vector<int> bound;
    bound.clear();
    UiActions::Register("Test.OnTimeChanged",
                        [](Component*, const UiArg& a) { bound.push_back(UiActions::AsInt(a)); });
    UiBinding b;
    b.action = "Test.OnTimeChanged";
    b.passEventValue = true;
    dropdown.onValueChanged.AddBinding(b);
    // Drops the listener from SetUp, so told stays empty while the binding still receives 2.
    dropdown.onValueChanged.RemoveAllListeners();
    dropdown.SetValue(2);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(bound, std::vector<int>{2});
    UiActions::Unregister("Test.OnTimeChanged");
}

TEST_F(DropdownTest, ClickOpensTheListAndPickingAnOptionSetsTheValue) {
    rig.Tap(UiTestRig::Pixel(Vec2(0.0f)));
    ASSERT_TRUE(dropdown.isExpanded());
    Object* list = dropdown.listObject();
    ASSERT_NE(list, nullptr);
    // The list hangs under the dropdown; its third row is "Malam".
    RectTransform* row = list->transform().Find("Viewport/Content/Item 2")->object().GetComponent<RectTransform>();
    // The dropdown is 80 high around y 540, so its lower edge is 500; the row's top may exceed
    // that by less than one pixel.
    EXPECT_LT(row->ScreenRect().max().y, 540.0f - 40.0f + 1.0f);
    EXPECT_EQ(row->object().transform().Find("Text")->object().GetComponent<Label>()->text, "Malam");
    rig.Tap(row->ScreenRect().center());
    EXPECT_EQ(dropdown.value(), 2);
    EXPECT_EQ(told, std::vector<int>{2});
    EXPECT_FALSE(dropdown.isExpanded());
    rig.Frame();

    // A press beside the list closes it and changes nothing.
    rig.Tap(UiTestRig::Pixel(Vec2(0.0f)));
    ASSERT_TRUE(dropdown.isExpanded());
    rig.Tap(UiTestRig::Pixel(Vec2(700.0f, 400.0f)));
    EXPECT_FALSE(dropdown.isExpanded());
    EXPECT_EQ(dropdown.value(), 2);
    // told is not cleared in this test, so the one entry is the earlier pick.
    EXPECT_EQ(told.size(), 1u);
}

}  // namespace
}  // namespace engine::test
