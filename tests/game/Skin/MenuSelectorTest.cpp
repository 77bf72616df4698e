/*
 * Drives the tab bar of the loaded menu scene by clicks and by direct OnItemSelected calls, and
 * checks that the tabs' look, the kind of cells listed and the stats object agree on the chosen
 * tab. A test loads the menu first and then sets `tabs`, mostly through Open. Listed, ScaleOf and
 * ExpectSettledLook read through that pointer, so they need it set. Looks depend on elapsed scene
 * time, which is why time is run before a settled look is expected.
 */
#include "game/Skin/MenuSelector.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Skin/SkinItemUI.h"
#include "game/Skin/SkinSelectorUI.h"
#include "tests/game/Menu/MenuFixture.h"

namespace engine::test {
namespace {

using game::MenuItemUI;
using game::MenuSelector;
using game::SkinItemUI;

// Listed reduces a whole list to one of these, judging by its first live cell.
enum class Kind { None, Kite, String, Tail };

void ExpectColour(Vec4 actual, Vec4 expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "channel " << i;
}

// The tab bar of the real main menu's equipment screen.
class MenuSelectorTest : public MenuFixture {
protected:
    // The ASSERT macros return from the function they stand in, so this has to return void. The
    // tests index tabs 0 to 2, hence the check for three items.
    void Open() {
        Click("ButtonEquipment");
        Frame();
        tabs = h.scene().FindFirst<MenuSelector>();
        ASSERT_NE(tabs, nullptr);
        ASSERT_TRUE(tabs->object().activeInHierarchy());
        ASSERT_EQ(tabs->menuItems.size(), 3u);
    }
    // The kind of the cells now listed (None for an empty list).
    Kind Listed() const {
        for (Transform* child : tabs->skinSelectorUI->container->transform().Children()) {
            // Cells of the previous list can still be children while they wait for destruction.
            // Counting them would report the old tab's kind.
            if (child->object().isBeingDestroyed()) continue;
            const auto* cell = child->object().GetComponent<SkinItemUI>();
            if (cell->currentSkin) return Kind::Kite;
            if (cell->currentBenang) return Kind::String;
            if (cell->currentEkor) return Kind::Tail;
        }
        return Kind::None;
    }
    float ScaleOf(size_t tab) const { return tabs->menuItems[tab].imageToScale->transform().localScale().x; }
    // Every tab's settled look: the selected one (or none, for -1) active, the others not.
    void ExpectSettledLook(int selected) const {
        for (size_t i = 0; i < tabs->menuItems.size(); ++i) {
            SCOPED_TRACE(i);
            const MenuItemUI& item = tabs->menuItems[i];
            // An index never equals -1, so with -1 all tabs are expected to look inactive.
            const bool on = static_cast<int>(i) == selected;
            EXPECT_NEAR(ScaleOf(i), on ? tabs->finalActiveScale : tabs->inactiveScale, 1e-4f);
            ExpectColour(item.imageToColor->colour, on ? tabs->activeImageColor : tabs->inactiveImageColor);
            ExpectColour(item.text->colour, on ? tabs->activeTextColor : tabs->inactiveTextColor);
            EXPECT_EQ(item.imageToActivate->activeSelf(), on);
        }
    }

    MenuSelector* tabs = nullptr;
};

TEST_F(MenuSelectorTest, ATabBouncesUpSettlesAndSwitchesTheListAndTheStats) {
    LoadMenu();
    Open();
    // Half a second has to cover bounceUpDuration plus bounceDownDuration. If those grow beyond
    // it, the settled looks checked after such a wait no longer hold.
    h.RunSeconds(0.5);
    ExpectSettledLook(0);
    EXPECT_EQ(Listed(), Kind::Kite);
    Object& stats = *tabs->Attribut.Get();
    struct Case {
        int tab;
        Kind kind;
        bool stats;
    };
    // Starting from tab 0, each step changes the tab, and the stats go on, off and on again, so
    // both directions of the switch are seen.
    const Case cases[] = {{1, Kind::String, true}, {2, Kind::Tail, false}, {0, Kind::Kite, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        const char* names[] = {"ListPanel/TabKite", "ListPanel/TabString", "ListPanel/TabTail"};
        Click(Panel("Equipment"), names[c.tab]);
        EXPECT_EQ(stats.activeSelf(), c.stats);
        Frame();
        EXPECT_EQ(Listed(), c.kind);
        h.RunSeconds(0.5);
        ExpectSettledLook(c.tab);
    }
}

TEST_F(MenuSelectorTest, TheChosenTabGrowsFromSmallToItsPeakThenRestsAndTheOthersShrink) {
    LoadMenu();
    Open();
    h.RunSeconds(0.5);
    // Called directly instead of clicked, so no scene time passes before the starting scale is
    // read.
    tabs->OnItemSelected(1);
    EXPECT_FLOAT_EQ(ScaleOf(1), tabs->inactiveScale);  // starts small at once
    h.RunSeconds(tabs->bounceUpDuration);
    // The wide tolerance leaves room for frame steps that do not end exactly on the peak.
    EXPECT_NEAR(ScaleOf(1), tabs->bounceScale, 0.01f);
    EXPECT_NEAR(ScaleOf(0), tabs->inactiveScale, 1e-4f);  // shrunk in 0.1 s
    h.RunSeconds(tabs->bounceDownDuration);
    EXPECT_NEAR(ScaleOf(1), tabs->finalActiveScale, 1e-4f);

    // The same tab again: the bounce starts over from the small scale and the list is rebuilt.
    SkinItemUI* before = tabs->skinSelectorUI->container->transform().GetChild(0)->object().GetComponent<SkinItemUI>();
    // No frame runs between this call and the check on `before`, so the old cell can still be
    // asked whether it is being destroyed.
    tabs->OnItemSelected(1);
    EXPECT_FLOAT_EQ(ScaleOf(1), tabs->inactiveScale);
    EXPECT_TRUE(before->object().isBeingDestroyed());
    h.RunSeconds(0.1);
    EXPECT_GT(ScaleOf(1), 1.0f);
    h.RunSeconds(0.4);
    ExpectSettledLook(1);
}

TEST_F(MenuSelectorTest, ATabNumberOutsideTheBarGreysEveryTabAndKeepsTheList) {
    LoadMenu();
    Open();
    // The tail tab differs from the opening one in both list and stats, so a fallback to tab 0
    // would show up below.
    Click(Panel("Equipment"), "ListPanel/TabTail");
    Frame();
    Object& stats = *tabs->Attribut.Get();
    const std::string shown = tabs->skinSelectorUI->namaSkinText->text;
    // One past the last tab, and one before the first.
    for (int index : {3, -1}) {
        SCOPED_TRACE(index);
        tabs->OnItemSelected(index);
        Frame();
        h.RunSeconds(0.5);
        ExpectSettledLook(-1);
        EXPECT_EQ(Listed(), Kind::Tail);
        EXPECT_FALSE(stats.activeSelf());
        EXPECT_EQ(tabs->skinSelectorUI->namaSkinText->text, shown);
    }
}

TEST_F(MenuSelectorTest, EveryOpeningShowsTheKiteTabEvenInTheFrameTheMenuStarts) {
    // Opened while the scene starts: the skin menu's own start fills the list too.
    setenv("LAYANGAN_MENU_PANEL", "Equipment", 1);
    LoadMenu();
    // The variable belongs to the process, not to the scene, so it is removed at once to keep
    // later menu loads from opening this panel.
    unsetenv("LAYANGAN_MENU_PANEL");
    tabs = h.scene().FindFirst<MenuSelector>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(tabs->object().activeInHierarchy());
    h.RunSeconds(0.5);
    EXPECT_EQ(Listed(), Kind::Kite);
    ExpectSettledLook(0);
    EXPECT_TRUE(tabs->Attribut->activeSelf());
    EXPECT_EQ(tabs->skinSelectorUI->speedLabelText->text, "Speed");

    // Opened again later from the main menu, after the string tab was left up.
    Click(Panel("Equipment"), "ListPanel/TabString");
    Click(Panel("Equipment"), "ButtonBack");
    Frame();
    Open();
    h.RunSeconds(0.5);
    EXPECT_EQ(Listed(), Kind::Kite);
    ExpectSettledLook(0);
    EXPECT_EQ(tabs->skinSelectorUI->speedLabelText->text, "Speed");
}

}  // namespace
}  // namespace engine::test
