/*
 * Drives the main menu in a headless scene and checks what it leaves behind: the open panel, the
 * kite display, the log and the active scene. Tests load the menu through the fixture, act by
 * clicking named buttons or calling the menu directly, then read the state back. The return flags
 * and stored preferences are process-wide and read as the menu starts, so they must be set before
 * LoadMenu. Scene loads are timed on the harness clock, because activation is held back for four
 * seconds.
 */
#include "game/Menu/Menu.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "tests/game/Menu/MenuFixture.h"

namespace engine::test {
namespace {

using game::Menu;

class MenuTest : public MenuFixture {};

// Loops over this list prove that one panel is open and the others hidden, so a panel left out
// here would go unchecked by them.
const char* const kPanels[] = {"MainMenu", "Costom Mode", "StoryLevel", "Shop", "Gacha",
                               "Equipment", "Settings", "Redeem", "Ads"};

// The label shows the stored number itself, so a stored 12 reads "12" and not the next level, 13.
TEST_F(MenuTest, StartSetsTheFrameRateAndStepAndShowsTheStoredLevelUnchanged) {
    const struct {
        const char* name;
        bool stored;
        int level;
        const char* shown;
    } cases[] = {{"absent", false, 0, "0"}, {"zero", true, 0, "0"}, {"first won", true, 1, "1"},
                 {"all twelve", true, 12, "12"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceStore::Instance().DeleteAll();
        // In the "absent" case the key stays deleted, so its "0" comes from the menu's default and
        // not from a stored zero.
        if (c.stored) PreferenceStore::Instance().SetInt("level", c.level);
        // Both values differ from the expected 120 and 1/120, and are put back for each case, so
        // the checks pass only if this very load sets them.
        h.clock().SetTargetFrameRate(30);
        h.clock().SetFixedDeltaTime(1.0 / 50.0);
        LoadMenu();
        EXPECT_EQ(h.clock().targetFrameRate(), 120);
        EXPECT_DOUBLE_EQ(h.clock().fixedDeltaTime(), 1.0 / 120.0);
        ASSERT_NE(menu->levelMenu.Get(), nullptr);
        EXPECT_EQ(menu->levelMenu->text, c.shown);
    }
}

TEST_F(MenuTest, EveryPanelIsIndexedAndTheReturnFlagsReopenTheirScreen) {
    const struct {
        const char* name;
        bool story, custom;
        const char* open;
        bool kiteShown;
    } cases[] = {{"first launch", false, false, "MainMenu", true},
                 {"after a story match", true, false, "StoryLevel", false},
                 {"after a custom match", false, true, "Costom Mode", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags go in before the load because the starting menu picks its first panel from
        // them.
        Menu::isStoryGame = c.story;
        Menu::isCostumGame = c.custom;
        LoadMenu();
        for (const char* panel : kPanels) {
            SCOPED_TRACE(panel);
            // Wrapping one side in std::string compares the characters; two plain pointers would
            // compare addresses.
            EXPECT_EQ(Panel(panel).activeSelf(), std::string(panel) == c.open);
        }
        EXPECT_EQ(menu->layanganMenu->activeSelf(), c.kiteShown);
        // The flags stay for the next load.
        EXPECT_EQ(Menu::isStoryGame, c.story);
        EXPECT_EQ(Menu::isCostumGame, c.custom);
    }
}

TEST_F(MenuTest, AMissingPanelNameIsLoggedAndLeavesEveryPanelHidden) {
    LoadMenu();
    LogCapture log;
    // An unknown name still closes what was open: the search fails, but MainMenu is hidden as
    // well.
    menu->BukaMenu("Toko");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Menu 'Toko' tidak ditemukan."));
    for (const char* panel : kPanels) EXPECT_FALSE(Panel(panel).activeSelf()) << panel;

    // Both calls log the same sentence, so without clearing, the first warning would satisfy the
    // second check.
    log.Clear();
    // The call above left MainMenu hidden, so finding it active afterwards shows that this variant
    // turns it on itself, even for an unknown name.
    menu->BukaMenuTanpaClosePrimary("Toko");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Menu 'Toko' tidak ditemukan."));
    EXPECT_TRUE(Panel("MainMenu").activeSelf());
    EXPECT_FALSE(Panel("Shop").activeSelf());
}

TEST_F(MenuTest, MainMenuButtonsOpenTheirScreensAndBackReturns) {
    const struct {
        const char* button;
        const char* panel;
        // True for screens that open on top of the main menu, which then stays active together
        // with the kite display; the others replace both.
        bool overPrimary;
    } cases[] = {{"ButtonCustom", "Costom Mode", false}, {"ButtonStory", "StoryLevel", false},
                 {"ButtonShop", "Shop", false},          {"ButtonGacha", "Gacha", false},
                 {"ButtonEquipment", "Equipment", false}, {"ButtonSettings", "Settings", true},
                 {"ButtonRedeem", "Redeem", true},        {"ButtonAds", "Ads", true}};
    LoadMenu();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Click(c.button);
        EXPECT_TRUE(Panel(c.panel).activeSelf());
        EXPECT_EQ(Panel("MainMenu").activeSelf(), c.overPrimary);
        EXPECT_EQ(menu->layanganMenu->activeSelf(), c.overPrimary);
        // The button is looked up inside the opened panel. The menu is loaded once for the whole
        // table, so each case relies on this click having led back to the main menu.
        Click(Panel(c.panel), "ButtonBack");
        EXPECT_FALSE(Panel(c.panel).activeSelf());
        EXPECT_TRUE(Panel("MainMenu").activeSelf());
        EXPECT_TRUE(menu->layanganMenu->activeSelf());
    }
}

// An accepted address has an http or https scheme in upper or lower case and something after the
// slashes. A leading space, a control character such as a newline, escape or 0x7f, or another
// scheme gets a warning and no call to the opener.
TEST_F(MenuTest, OnlyWebAddressesAreOpened) {
    auto opener = std::make_unique<RecordingUrlOpener>();
    // Install takes ownership of the opener, so a plain pointer is kept to read what it recorded.
    RecordingUrlOpener* rec = opener.get();
    UrlOpener::Install(std::move(opener));
    LoadMenu();
    const struct {
        const char* address;
        bool opened;
    } cases[] = {{"https://example.com/page", true},
                 {"http://example.com", true},
                 {"HTTPS://Example.com/A?b=1&c=2", true},
                 {"https://example.com/$(reboot)", true},  // handed on as one argument, no shell
                 {"", false},
                 {"https://", false},
                 {"example.com", false},
                 {"ftp://example.com", false},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {" https://example.com", false},
                 {"https://example.com/\n; rm -rf ~", false},
                 {"https://example.com/\x1b[2J", false},
                 {"https://example.com/\x7f", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        rec->opened.clear();
        LogCapture log;
        menu->OpenSitus(c.address);
        if (c.opened) {
            ASSERT_EQ(rec->opened.size(), 1u);
            // The address arrives exactly as given; the upper-case scheme, for example, is not
            // rewritten.
            EXPECT_EQ(rec->opened[0], c.address);
        } else {
            EXPECT_TRUE(rec->opened.empty());
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "not an http or https address"));
        }
    }
}

TEST_F(MenuTest, FollowUsOpensTheConfiguredSocialPageAndAFailedOpenIsLogged) {
    auto opener = std::make_unique<RecordingUrlOpener>();
    RecordingUrlOpener* rec = opener.get();
    UrlOpener::Install(std::move(opener));
    LoadMenu();
    // Checked first so that a bad configured link is reported as such, and not as a click that
    // opened nothing.
    ASSERT_TRUE(UrlOpener::IsWebAddress(menu->socialLink)) << menu->socialLink;
    Click("ButtonSocial");
    ASSERT_EQ(rec->opened.size(), 1u);
    EXPECT_EQ(rec->opened[0], menu->socialLink);

    // The opener now reports failure with this text, which has to reach the error log while the
    // menu scene stays.
    rec->failWith = "no browser";
    LogCapture log;
    Click("ButtonSocial");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no browser"));
    EXPECT_EQ(h.scene().buildIndex(), 0);
}

TEST_F(MenuTest, TheDesktopOpenerRefusesNonWebAddressesAndReportsAMissingProgram) {
    std::string error;
    DesktopUrlOpener missing("layangan-no-such-opener");
    EXPECT_FALSE(missing.Open("https://example.com", error));
    EXPECT_NE(error.find("layangan-no-such-opener"), std::string::npos) << error;
    error.clear();
    // "true" is a standard Unix program that simply succeeds, so a refusal here comes from the
    // address check and not from a failed launch.
    EXPECT_FALSE(DesktopUrlOpener("true").Open("file:///etc/passwd", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(MenuTest, QuitAsksTheApplicationToEnd) {
    LoadMenu();
    EXPECT_FALSE(AppControl::QuitRequested());
    Click("ButtonQuit");
    EXPECT_TRUE(AppControl::QuitRequested());
}

TEST_F(MenuTest, LoadGameShowsTheLoadingPanelAndActivatesNoSoonerThanFourSeconds) {
    LoadMenu();
    const double pressed = Now();
    menu->LoadGame(1);
    EXPECT_TRUE(menu->panelLoading->activeSelf());
    // Holding the shared pointer keeps the load readable after the scene has changed, when the
    // menu that started it is gone.
    std::shared_ptr<SceneLoad> load = menu->currentLoad();
    ASSERT_TRUE(load);
    Frame();
    // Progress waits at 0.9 while activation is held back, and isDone turns true once the scene
    // has switched.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    ASSERT_TRUE(h.RunUntil([&] { return h.scene().buildIndex() == 1; }, 1200));
    EXPECT_GE(Now() - pressed, 4.0 - 1e-5);  // float sums of 1/120 s steps
    EXPECT_LT(Now() - pressed, 4.1);
    EXPECT_TRUE(load->isDone);
}

TEST_F(MenuTest, AnUnknownSceneIsLoggedAndTheMenuStays) {
    LoadMenu();
    LogCapture log;
    menu->LoadGame(42);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 42 is not registered"));
    EXPECT_FALSE(menu->panelLoading->activeSelf());
    // Five seconds is past the four-second hold, so a load that had been queued in spite of the
    // error would show up as a scene change.
    h.RunSeconds(5.0);
    EXPECT_EQ(h.scene().buildIndex(), 0);
}

// Two guards are checked in turn: the menu's own, then the world's for callers that bypass the
// menu. The first request wins, so scene 1 is the one that opens.
TEST_F(MenuTest, ASecondLoadWhileOneIsPendingIsIgnored) {
    LoadMenu();
    menu->LoadGame(1);
    LogCapture log;
    menu->LoadGame(0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "already loading"));
    Frame();
    // Another loader asking meanwhile is turned away by the world and leaves the panel up.
    h.world().LoadScene(0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "while another scene load is pending"));
    EXPECT_TRUE(menu->panelLoading->activeSelf());
    ASSERT_TRUE(h.RunUntil([&] { return h.scene().buildIndex() == 1; }, 1200));
}

}  // namespace
}  // namespace engine::test
