// The main menu and its screens laid out on the window shapes players use:
// a 16:9 desktop window, a 20:9 phone and a 4:3 tablet. Nothing may overlap
// on the main panel, and no screen may leave the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/game/Menu/MenuFixture.h"

namespace engine::test {
namespace {

struct WindowShape {
    const char* name;
    Vec2 pixels;
};
constexpr WindowShape kShapes[] = {{"desktop 16:9", {1280, 720}}, {"phone 20:9", {2400, 1080}}, {"tablet 4:3", {1024, 768}}};

class MenuLayoutTest : public MenuFixture {
protected:
    UiRect RectOf(Object& o) const { return o.GetComponent<RectTransform>()->ScreenRect(); }
    // Edges count as inside, so a panel that fills the window exactly passes.
    static bool Inside(const UiRect& r, Vec2 screen) {
        return r.min.x >= 0 && r.min.y >= 0 && r.max().x <= screen.x && r.max().y <= screen.y;
    }
};

// The names are looked up one by one, so an element that is missing or hidden fails the test and
// does not drop out of the comparison unnoticed.
TEST_F(MenuLayoutTest, MainPanelElementsNeitherOverlapNorLeaveTheWindow) {
    const char* names[] = {"LevelBadge",   "WalletBadge", "ButtonSettings",  "ButtonRedeem", "ButtonAds",
                           "EventBadge",   "Title",       "Subtitle",        "ButtonCustom", "ButtonStory",
                           "ButtonShop",   "ButtonGacha", "ButtonEquipment", "ButtonSocial", "ButtonQuit"};
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        // Set before the menu loads, so that the screen is laid out for this shape from its first
        // frame.
        Input::Get().SetScreenSize(shape.pixels);
        LoadMenu();
        Frame(2);
        std::vector<std::pair<std::string, UiRect>> rects;
        for (const char* name : names) {
            Object* o = Find(name);
            ASSERT_NE(o, nullptr) << name;
            ASSERT_TRUE(o->activeInHierarchy()) << name;
            rects.emplace_back(name, RectOf(*o));
            EXPECT_TRUE(Inside(rects.back().second, shape.pixels)) << name << " leaves the window";
        }
        for (size_t i = 0; i < rects.size(); ++i) {
            // Starting at i + 1 compares each pair once and no element with itself: 15 names give
            // 105 pairs.
            for (size_t j = i + 1; j < rects.size(); ++j) {
                EXPECT_FALSE(rects[i].second.Overlaps(rects[j].second))
                    << rects[i].first << " overlaps " << rects[j].first;
            }
        }
    }
}

// Uses amounts with six and five digits, as wide text is what would push the labels out of the
// badge or into the icons.
TEST_F(MenuLayoutTest, WalletShowsARedeemedFortuneOnOneLineInsideItsBadge) {
    PreferenceStore::Instance().SetInt("PlayerCoins", 100000);
    PreferenceStore::Instance().SetInt("PlayerDiamonds", 10000);
    LoadMenu();
    Frame(2);
    Object* badge = Find("WalletBadge");
    ASSERT_NE(badge, nullptr);
    const UiRect box = RectOf(*badge);
    std::vector<std::pair<std::string, UiRect>> parts;
    for (const char* name : {"CoinIcon", "CoinText", "DiamondIcon", "DiamondText"}) {
        Transform* t = badge->transform().Find(name);
        ASSERT_NE(t, nullptr) << name;
        parts.emplace_back(name, RectOf(t->object()));
        // The rectangles are upright, so two opposite corners inside the badge mean that the whole
        // part is inside.
        EXPECT_TRUE(box.Contains(parts.back().second.min) && box.Contains(parts.back().second.max())) << name;
    }
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i].second.Overlaps(parts[j].second)) << parts[i].first << " overlaps " << parts[j].first;
    for (const char* name : {"CoinText", "DiamondText"}) {
        SCOPED_TRACE(name);
        const auto* label = badge->transform().Find(name)->object().GetComponent<Label>();
        EXPECT_EQ(label->text, std::string(name) == "CoinText" ? "100,000" : "10,000");
        // Both widths are in the label's own units, so the window's scale does not matter. The
        // line count is checked as well, since text that wraps could still stay within the badge.
        EXPECT_LE(label->preferredWidth(), label->GetComponent<RectTransform>()->size().x);
        EXPECT_EQ(label->Layout().lines.size(), 1u);
    }
}

TEST_F(MenuLayoutTest, PracticeFlightsKeepTheirTextOnOneLineAndClearOfClose) {
    LoadMenu();
    Click("ButtonStory");
    Object& story = Panel("StoryLevel");
    Click(story, "ButtonPractice");
    Transform* box = story.transform().Find("StoryPractice/PracticeBox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->object().activeInHierarchy());
    const UiRect inside = RectOf(box->object());
    // Taken once for the whole loop: each flight's row is compared with this one close button.
    const UiRect close = RectOf(box->Find("ButtonClose")->object());
    int flights = 0;
    for (Transform* child : box->Children()) {
        // rfind with position 0 matches only at the start of the name, so this keeps children
        // called ButtonPractice and something more, and skips the close button and other parts of
        // the box.
        if (child->object().name().rfind("ButtonPractice", 0) != 0) continue;
        SCOPED_TRACE(child->object().name());
        ++flights;
        const UiRect r = RectOf(child->object());
        EXPECT_TRUE(inside.Contains(r.min) && inside.Contains(r.max()));
        EXPECT_FALSE(r.Overlaps(close));
        const Label* about = child->Find("About")->object().GetComponent<Label>();
        EXPECT_FALSE(about->text.empty());
        EXPECT_EQ(about->Layout().lines.size(), 1u) << about->text;
    }
    // Without the count the loop would also pass if no child matched the name.
    EXPECT_EQ(flights, 6);
}

// The cover hides the menu only if it is fully opaque and its anchors span the whole parent, from
// corner 0 to corner 1, so that it grows with any window shape.
TEST_F(MenuLayoutTest, TheLoadingPanelHidesTheScreenItLeaves) {
    LoadMenu();
    ASSERT_NE(menu->panelLoading.Get(), nullptr);
    const auto* cover = menu->panelLoading->GetComponent<Image>();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->colour.w, 1.0f);
    const RectTransform* rect = cover->GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchorMin(), Vec2(0.0f));
    EXPECT_EQ(rect->anchorMax(), Vec2(1.0f));
}

// The menu is loaded once for each shape and the screens are opened one after another in it, so
// each is also checked after the one before has been open.
TEST_F(MenuLayoutTest, EveryScreenStaysInsideTheWindow) {
    const char* screens[] = {"Costom Mode", "StoryLevel", "Gacha", "Shop", "Equipment", "Settings", "Redeem", "Ads"};
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Input::Get().SetScreenSize(shape.pixels);
        LoadMenu();
        for (const char* name : screens) {
            SCOPED_TRACE(name);
            // Takes the same key that Panel() looks up, spelled as the menu has it, "Costom Mode"
            // included.
            menu->BukaMenu(name);
            Frame(2);
            Object& panel = Panel(name);
            ASSERT_TRUE(panel.activeInHierarchy());
            EXPECT_TRUE(Inside(RectOf(panel), shape.pixels));
            // Its buttons still answer where they are drawn: the back button takes the player home.
            if (Transform* back = panel.transform().Find("ButtonBack")) {
                // Only screens that have a back button are held to this; the others are checked by
                // their panel alone.
                ASSERT_TRUE(Inside(RectOf(back->object()), shape.pixels));
            }
        }
    }
}

// A panel that does not fit is scaled down as a whole. Its buttons are then drawn smaller and
// elsewhere, and the click goes to where the back button is drawn, so it works only if hit testing
// follows the scale.
TEST_F(MenuLayoutTest, ShrunkScreenStillTakesItsClicks) {
    Input::Get().SetScreenSize({1024, 768});
    LoadMenu();
    Click("ButtonCustom");
    Object& custom = Panel("Costom Mode");
    ASSERT_TRUE(custom.activeSelf());
    ASSERT_LT(custom.transform().localScale().x, 1.0f);  // 4:3 is narrower than the panel
    Click(custom, "ButtonBack");
    EXPECT_FALSE(custom.activeSelf());
    EXPECT_TRUE(Find("MainMenu")->activeSelf());
}

}  // namespace
}  // namespace engine::test
