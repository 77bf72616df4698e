/*
 * Checks the widgets that the menu and the match build from the shipped settings content: popups,
 * event badge, tip marquee, frame-rate panel and in-match settings panel. Expected texts are taken
 * from the same JSON files through Content, so changed dates or tips need no change here. The
 * tests press real buttons after LoadMenu, and those about the match then load scene 1 and run
 * frames before looking anything up.
 */
#include "game/Scenes/SettingsScreens.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Economy/LocalClock.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Menu/RunningTextLoop.h"
#include "game/Menu/TimerEvent.h"
#include "tests/game/Menu/MenuFixture.h"
#include "tests/support/Occurrences.h"

namespace engine::test {
namespace {

using game::LocalClock;
using game::LocalDateTime;

// A missing or broken file makes parse throw, so the test fails there and not later on an empty
// value.
nlohmann::json Content(const char* file) {
    std::ifstream in(std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content" / "settings" / file);
    return nlohmann::json::parse(in);
}

// The widgets the menu and the match build from content/settings.
class SettingsScreensTest : public MenuFixture {
protected:
    void TearDown() override {
        // The badge test installs a source that refers to a local variable, which is gone by now;
        // it is removed before the menu is torn down.
        LocalClock::SetSource(nullptr);
        MenuFixture::TearDown();
    }
};

TEST_F(SettingsScreensTest, EachPopupOpensOverTheMainPanelAndItsCloseButtonReturns) {
    const struct {
        const char* button;
        const char* panel;
    } cases[] = {{"ButtonSettings", "Settings"}, {"ButtonRedeem", "Redeem"}, {"ButtonAds", "Ads"}};
    LoadMenu();
    // The main panel has to stay active throughout, since a popup is laid over it and does not
    // replace it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        Click(c.button);
        EXPECT_TRUE(Panel(c.panel).activeSelf());
        EXPECT_TRUE(Panel("MainMenu").activeSelf());
        // Opaque, so the main panel's title and buttons do not show through it.
        EXPECT_EQ(Panel(c.panel).GetComponent<engine::Image>()->colour.w, 1.0f);
        Click(Panel(c.panel), "ButtonBack");
        EXPECT_FALSE(Panel(c.panel).activeSelf());
        EXPECT_TRUE(Panel("MainMenu").activeSelf());
    }
}

TEST_F(SettingsScreensTest, TheEventBadgeCountsDownToTheShippedEnd) {
    const std::string end = Content("event.json")["endDate"].get<std::string>();
    const auto parsed = LocalClock::Parse(end);
    ASSERT_TRUE(parsed.has_value()) << end;
    // Places the clock 2 d 5 h 7 min 30 s before the end; the odd 30 s are dropped from the text.
    LocalDateTime now = parsed->AddSeconds(-(2 * 86400 + 5 * 3600 + 7 * 60 + 30));
    LocalClock::SetSource([&now] { return now; });
    LoadMenu();
    Object* badge = Find("CanvasMenu/MenuContainer/MainMenu/EventBadge");
    ASSERT_NE(badge, nullptr);
    Label* countdown = badge->transform().Find("EventCountdown")->object().GetComponent<Label>();
    Frame();
    EXPECT_EQ(countdown->text, "<color=red>LAST CHANCE:</color> 2d 05h 07m");
    // Exactly at the end nothing is left, and that already counts as ended.
    now = *parsed;
    Frame();
    EXPECT_EQ(countdown->text, "Event Ended");
}

TEST_F(SettingsScreensTest, TheLoadingPanelScrollsEveryShippedTip) {
    const nlohmann::json tips = Content("tips.json")["tips"];
    ASSERT_GE(tips.size(), 3u);
    LoadMenu();
    // Reached through the menu's own reference, and its children by path, as the panel is
    // inactive.
    Transform& panel = menu->panelLoading->transform();  // hidden until a match loads
    ASSERT_NE(panel.Find("TipsMarquee/TipsText"), nullptr);
    Object* text = &panel.Find("TipsMarquee/TipsText")->object();
    EXPECT_FALSE(panel.Find("Tip")->object().activeSelf());  // the still tip makes way
    menu->panelLoading->SetActive(true);
    Frame(2);
    const std::string& shown = text->GetComponent<Label>()->text;
    // The marquee text repeats the tips, so each one must occur exactly four times.
    for (const auto& tip : tips) EXPECT_EQ(Occurrences(shown, tip.get<std::string>()), 4) << tip;
    const float x = text->GetComponent<RectTransform>()->anchoredPosition().x;
    Frame(12);
    // The text runs to the left, so its x must have dropped after 12 frames.
    EXPECT_LT(text->GetComponent<RectTransform>()->anchoredPosition().x, x);
}

TEST_F(SettingsScreensTest, TheMatchHudShowsTheFrameRateAndLeadsBackToTheMenu) {
    LoadMenu();
    h.world().LoadScene(1);
    Frame(2);
    ASSERT_EQ(h.scene().buildIndex(), 1);
    Object* fps = Find("CanvasHUD/FPSPanel/FPSText");
    ASSERT_NE(fps, nullptr);
    Frame(60);  // half a second at 1/120 s and one frame more
    EXPECT_EQ(fps->GetComponent<Label>()->text, "FPS: 120");
    Click("CanvasHUD/FPSPanel/ButtonBackMenu");
    Frame();
    EXPECT_EQ(h.scene().buildIndex(), 0);
}

TEST_F(SettingsScreensTest, TheMatchSettingsPanelKeepsClearOfTheHudOnEveryWindowShape) {
    const Vec2 shapes[] = {{1280, 720}, {2400, 1080}, {1024, 768}};
    for (const Vec2 shape : shapes) {
        SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
        // The size is set before the menu and the match are built, so both are laid out for this
        // shape.
        Input::Get().SetScreenSize(shape);
        LoadMenu();
        h.world().LoadScene(1);
        Frame(2);
        ASSERT_EQ(h.scene().buildIndex(), 1);
        Click("CanvasHUD/FPSPanel/ButtonSettings");
        Object* panel = Find("CanvasHUD/SettingsPanel");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->activeInHierarchy());
        const UiRect r = panel->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max().x <= shape.x && r.max().y <= shape.y);
        // The hold buttons (shown once the launch is over) and the strip under the health bar.
        auto* kite = h.scene().FindFirst<game::LayanganController>();
        // The kite's own references are used because the hold buttons may still be hidden, and a
        // lookup by name would miss them. Their rectangles are compared all the same, as they will
        // appear there later.
        ASSERT_NE(kite, nullptr);
        const std::pair<const char*, Object*> hud[] = {{"pull", kite->buttonTarikObj.Get()},
                                                      {"reel out", kite->buttonUlurObj.Get()},
                                                      {"spin", kite->buttonPutarObj.Get()},
                                                      {"strip", Find("CanvasHUD/FPSPanel")}};
        for (const auto& [name, o] : hud) {
            ASSERT_NE(o, nullptr) << name;
            EXPECT_FALSE(r.Overlaps(o->GetComponent<RectTransform>()->ScreenRect())) << name;
        }
        Click(*panel, "ButtonResume");
        // Resume must close the panel, or it would stay over the match.
        EXPECT_FALSE(panel->activeSelf());
    }
}

}  // namespace
}  // namespace engine::test
