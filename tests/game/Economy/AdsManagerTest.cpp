/*
 * Follows the rewarded-video offer in the menu from its button through loading, showing, paying
 * and the cooldown that comes after. Most tests use a fake provider that answers only when told
 * to, so each test decides whether a load fills or fails and whether the video is watched or
 * closed. The payout and the end of the cooldown live in PreferenceStore, so stored values must be
 * set before Open loads the menu. Two clocks are in play: the cooldown reads a local clock moved
 * by hand, while popups and the desktop provider run on frame time. The last tests swap the fake
 * for that desktop provider.
 */
#include "game/Economy/AdsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/RewardedAds.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Economy/LocalClock.h"
#include "tests/game/Menu/MenuFixture.h"

namespace engine::test {
namespace {

using game::AdsManager;
using game::LocalClock;
using game::LocalDateTime;

// Holds the local time, as text, at which the next video may be offered. Tests write it to fake an
// earlier run and read it to see whether a cooldown was started.
constexpr const char* kKey = "NextDiamondAdsTime";

// The menu with a fake ad provider and a local clock the test moves by hand.
class AdsManagerTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        auto fake = std::make_unique<FakeRewardedAds>();
        // The raw pointer is taken before ownership moves to RewardedAds, and is good until
        // another provider is installed.
        ads = fake.get();
        RewardedAds::Install(std::move(fake));
        now = LocalDateTime::FromParts(2027, 1, 1, 9, 0, 0);
        // The lambda reads this fixture's own member, so later changes to now are seen at once.
        // TearDown has to remove it before the fixture is gone.
        LocalClock::SetSource([this] { return now; });
    }
    void TearDown() override {
        LocalClock::SetSource(nullptr);
        RewardedAds::Install(nullptr);
        MenuFixture::TearDown();
    }
    void Open() {
        LoadMenu();
        // Fetched again at each Open, because loading the menu makes a new manager, button and
        // label and the old pointers no longer apply.
        manager = h.scene().FindFirst<AdsManager>();
        ASSERT_NE(manager, nullptr);
        menuButton = manager->tombolMenuDiamond.Get();
        timer = manager->textTimerDiamond.Get();
        ASSERT_NE(menuButton, nullptr);
        ASSERT_NE(timer, nullptr);
    }
    Object& Popup() { return Panel("Ads"); }
    void OpenPopup() {
        Click("ButtonAds");
        ASSERT_TRUE(Popup().activeSelf());
    }
    void ClickWatch() { Click(Popup(), "ButtonWatch"); }
    std::string WatchLabel() { return manager->textTombolYa->text; }
    bool WatchEnabled() { return manager->tombolKonfirmasiYa->interactable; }
    // Moves the local clock on and runs a frame.
    void Advance(double seconds) {
        // Moves the cooldown by the given seconds but runs a single frame. Delays counted in frame
        // time need h.RunSeconds instead.
        now = now.AddSeconds(seconds);
        Frame();
    }
    // Read from the store and not from a label, so it shows what was really paid.
    int Diamonds() const { return PreferenceStore::Instance().GetInt("PlayerDiamonds"); }
    // The popup open, Watch pressed and the ad loaded and on screen.
    void WatchUntilShown() {
        OpenPopup();
        ClickWatch();
        ASSERT_TRUE(ads->FillLoad());
        ASSERT_EQ(ads->lastAd->showCount, 1);
    }

    FakeRewardedAds* ads = nullptr;
    LocalDateTime now;
    AdsManager* manager = nullptr;
    Button* menuButton = nullptr;
    Label* timer = nullptr;
};

TEST_F(AdsManagerTest, WithNothingStoredTheButtonIsOnAndOpensTheOffer) {
    Open();
    Frame();
    EXPECT_TRUE(menuButton->interactable);
    EXPECT_EQ(timer->text, "");
    EXPECT_FALSE(Popup().activeSelf());
    EXPECT_EQ(ads->initializeCount, 1);
    OpenPopup();
    EXPECT_EQ(manager->textDeskripsiPopup->text, "Watch a short video to get 50 Diamonds?");
    EXPECT_EQ(WatchLabel(), "Watch");
    EXPECT_TRUE(WatchEnabled());
}

TEST_F(AdsManagerTest, AWatchedVideoPaysFiftyOnceAndCountsTheCooldownDown) {
    Open();
    OpenPopup();
    ClickWatch();
    EXPECT_EQ(WatchLabel(), "Loading...");
    EXPECT_FALSE(WatchEnabled());
    // Called on the manager directly, as the button is disabled by now. The handler must refuse by
    // itself, or a second ad would be requested.
    manager->KlikYaDiPopup();  // a second press while loading
    ASSERT_EQ(ads->requestedUnits.size(), 1u);
    EXPECT_EQ(ads->requestedUnits[0], RewardedAds::kTestRewardedAdUnitId);
    manager->TutupPopup();  // refused while loading
    EXPECT_TRUE(Popup().activeSelf());

    // Loading and earning are separate answers from the provider. Once the reward comes in, the
    // offer gives way to the reward panel, the ad is destroyed and the manager lets go of it.
    ASSERT_TRUE(ads->FillLoad());
    ASSERT_TRUE(ads->EarnReward());
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_TRUE(manager->rewardUi->activeSelf());
    EXPECT_FALSE(Popup().activeSelf());
    EXPECT_TRUE(ads->lastAd->destroyed());
    EXPECT_EQ(manager->rewardedAdDiamond, nullptr);
    // The reward came at 09:00:00, so the stored time is five minutes later.
    EXPECT_EQ(PreferenceStore::Instance().GetString(kKey), "2027-01-01T09:05:00.000");
    // A provider reporting the same reward again pays nothing more.
    ads->lastAd->earned(AdReward{});
    EXPECT_EQ(Diamonds(), 50);

    // Whole seconds are shown rounded down: after 0.5 s, 299.5 s are left and read as 04:59. At
    // 299.5 s the label already says 00:00 but the button stays shut until the full 300 s have
    // passed.
    const struct {
        double at;  // seconds since the reward
        const char* shown;
        bool open;
    } steps[] = {{0.5, "04:59", false},
                 {60.0, "04:00", false},
                 {299.5, "00:00", false},
                 {300.0, "", true},
                 {400.0, "", true}};
    double t = 0.0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at);
        // The table holds times since the reward, so the clock moves by the difference from the
        // row before.
        Advance(s.at - t);
        t = s.at;
        EXPECT_EQ(timer->text, s.shown);
        EXPECT_EQ(menuButton->interactable, s.open);
    }
}

TEST_F(AdsManagerTest, TheMenuButtonAndTheOfferStayShutDuringTheCooldown) {
    // Three minutes after the fixture's 09:00, hence "03:00" below.
    PreferenceStore::Instance().SetString(kKey, "2027-01-01T09:03:00.000");
    Open();
    Frame();
    EXPECT_FALSE(menuButton->interactable);
    EXPECT_EQ(timer->text, "03:00");
    Click("ButtonAds");
    EXPECT_FALSE(Popup().activeSelf());
    // These two calls go round the disabled button. Opening the offer and confirming it must each
    // check the cooldown for themselves.
    manager->BukaPopupDiamond();
    EXPECT_FALSE(Popup().activeSelf());
    manager->KlikYaDiPopup();
    EXPECT_TRUE(ads->requestedUnits.empty());
}

TEST_F(AdsManagerTest, AFailedLoadSaysSoPaysNothingAndClosesTheOfferAfterOneAndAHalfSeconds) {
    const struct {
        const char* name;
        bool withError;
        const char* logged;
    } cases[] = {{"error", true, "Gagal memuat iklan Diamond: No fill"},
                 {"nothing at all", false, "Gagal memuat iklan Diamond: "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        OpenPopup();
        ClickWatch();
        LogCapture log;
        // Two ways to fail: an error with a message, and an answer with neither ad nor error. The
        // second must be handled as a failure too, with nothing after the colon in the log.
        ASSERT_TRUE(c.withError ? ads->FailLoad("No fill") : ads->AnswerLoadWithNothing());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_EQ(WatchLabel(), "Ad not available");
        EXPECT_FALSE(WatchEnabled());
        // 1.4 s and then 0.11 s more make 1.51 s, so the checks sit on either side of the 1.5 s
        // delay.
        h.RunSeconds(1.4);
        EXPECT_TRUE(Popup().activeSelf());
        h.RunSeconds(0.11);
        EXPECT_FALSE(Popup().activeSelf());
        EXPECT_EQ(Diamonds(), 0);
        EXPECT_FALSE(PreferenceStore::Instance().HasKey(kKey));
        // Opening it again offers the video afresh.
        OpenPopup();
        EXPECT_EQ(WatchLabel(), "Watch");
        EXPECT_TRUE(WatchEnabled());
    }
}

TEST_F(AdsManagerTest, AVideoClosedBeforeTheEndPaysNothingAndSaysSo) {
    Open();
    WatchUntilShown();
    ASSERT_TRUE(ads->CloseAd());
    EXPECT_EQ(Diamonds(), 0);
    // No cooldown is stored, so the player may try again straight away; the offer stays open for
    // that with Watch enabled.
    EXPECT_FALSE(PreferenceStore::Instance().HasKey(kKey));
    EXPECT_TRUE(ads->lastAd->destroyed());
    EXPECT_TRUE(Popup().activeSelf());
    EXPECT_FALSE(manager->rewardUi->activeSelf());
    EXPECT_EQ(manager->textDeskripsiPopup->text,
              "The video was closed before the end, so no diamonds this time.");
    EXPECT_EQ(WatchLabel(), "Watch");
    EXPECT_TRUE(WatchEnabled());
    // A late reward of the closed ad is ignored; a new watch still pays.
    ads->lastAd->earned(AdReward{});
    EXPECT_EQ(Diamonds(), 0);
    ClickWatch();
    ASSERT_TRUE(ads->FillLoad());
    ASSERT_TRUE(ads->EarnReward());
    EXPECT_EQ(Diamonds(), 50);
}

TEST_F(AdsManagerTest, TheCooldownSurvivesARestartAndOddStoredTimesNeverLockTheButton) {
    // All rows are read against a clock at 09:00:00 on 1 January 2027. The last one lies four
    // hours ahead, more than a single cooldown can explain, so it is cut back to five minutes and
    // shown as 05:00.
    const struct {
        const char* name;
        const char* stored;
        bool open;
        const char* shown;
        const char* logged;  // null: nothing logged
    } cases[] = {
        {"absent", nullptr, true, "", nullptr},
        {"empty", "", true, "", nullptr},
        {"from an earlier run", "2027-01-01T09:02:30.000", false, "02:30", nullptr},
        {"already past", "2026-12-31T23:59:59.000", true, "", nullptr},
        {"written elsewhere with a space", "2027-01-01 09:01:00", false, "01:00", nullptr},
        {"unreadable", "1/1/2027 9:05:00 AM", true, "", "cannot be read"},
        {"impossible date", "2027-02-30T09:05:00.000", true, "", "cannot be read"},
        {"clock turned back", "2027-01-01T13:00:00.000", false, "05:00", "beyond one cooldown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row left; without it the "absent" row would not stay absent if
        // the table were reordered.
        PreferenceStore::Instance().DeleteAll();
        if (c.stored) PreferenceStore::Instance().SetString(kKey, c.stored);
        // Started before Open, since an odd value is reported while the menu comes up.
        LogCapture log;
        Open();
        LogCapture
            later;  // after the menu's first frame: an odd value is reported once, not every frame
        Frame(3);
        EXPECT_EQ(menuButton->interactable, c.open);
        EXPECT_EQ(timer->text, c.shown);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged));
        } else {
            EXPECT_FALSE(log.Contains(LogLevel::Warning, "AdsManager"));
        }
        EXPECT_FALSE(later.Contains(LogLevel::Warning, "AdsManager"));
    }
    // The turned-back clock's time was brought back within one cooldown.
    EXPECT_EQ(PreferenceStore::Instance().GetString(kKey), "2027-01-01T09:05:00.000");
}

TEST_F(AdsManagerTest, AnAnswerArrivingAfterTheMenuIsGoneIsDropped) {
    Open();
    OpenPopup();
    ClickWatch();
    LoadMenu();  // the menu loads again while the ad is still loading
    // The answer reaches a request whose manager went with the old menu. The ad must still be
    // destroyed, but it is neither shown nor paid, and the new menu must not take it for its own.
    ASSERT_TRUE(ads->FillLoad());
    EXPECT_TRUE(ads->lastAd->destroyed());
    EXPECT_EQ(ads->lastAd->showCount, 0);
    EXPECT_EQ(Diamonds(), 0);
}

// The desktop stand-in plays its pretend video on real frame time.
class DesktopAdsTest : public AdsManagerTest {
protected:
    void SetUp() override {
        AdsManagerTest::SetUp();
        auto desktop = std::make_unique<DesktopRewardedAds>();
        desktop->loadSeconds = 1.0f;
        desktop->videoSeconds = 5.0f;
        RewardedAds::Install(std::move(desktop));
        // The fake has been replaced, so the pointer is cleared. Helpers that answer through it,
        // such as WatchUntilShown, cannot be used in these tests.
        ads = nullptr;
    }
    Object& Video() { return *h.scene().AllObjects()[VideoIndex()]; }
    // Searches by name through the scene's full list, so the video is found even when it is
    // switched off, as the checks after it ends need. If there is none, the failure is recorded
    // and index 0 returned.
    size_t VideoIndex() {
        const auto all = h.scene().AllObjects();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i]->name() == "AdVideo") return i;
        }
        ADD_FAILURE() << "no AdVideo";
        return 0;
    }
};

TEST_F(DesktopAdsTest, TheVideoPlaysForItsSecondsAndThenPays) {
    Open();
    OpenPopup();
    ClickWatch();
    // Just past the one-second load, so about 4.95 s of video remain and the countdown, which
    // rounds up, says 5.
    h.RunSeconds(1.05);
    ASSERT_TRUE(Video().activeInHierarchy());
    Label* countdown = Video().transform().Find("AdCountdown")->object().GetComponent<Label>();
    EXPECT_EQ(countdown->text, "Reward in 5 s");
    // About 0.95 s are left, rounded up to 1, and nothing has been paid yet. The last 1.05 s go
    // past the end.
    h.RunSeconds(4.0);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_EQ(countdown->text, "Reward in 1 s");
    h.RunSeconds(1.05);
    EXPECT_EQ(Diamonds(), 50);
    EXPECT_FALSE(Video().activeInHierarchy());
    EXPECT_TRUE(manager->rewardUi->activeSelf());
    // Opaque over the main panel, whose title and buttons must not show through.
    EXPECT_EQ(manager->rewardUi->GetComponent<engine::Image>()->colour.w, 1.0f);
    Click(*manager->rewardUi.Get(), "ButtonOk");
    EXPECT_FALSE(manager->rewardUi->activeSelf());
}

TEST_F(DesktopAdsTest, SkippingTheVideoPaysNothing) {
    Open();
    OpenPopup();
    ClickWatch();
    h.RunSeconds(2.0);
    ASSERT_TRUE(Video().activeInHierarchy());
    Click(Video(), "ButtonSkip");
    // Longer than the whole five-second video, so a payment still running in the background after
    // the skip would have arrived by now.
    h.RunSeconds(6.0);
    EXPECT_EQ(Diamonds(), 0);
    EXPECT_FALSE(Video().activeInHierarchy());
    EXPECT_FALSE(PreferenceStore::Instance().HasKey(kKey));
    EXPECT_EQ(manager->textDeskripsiPopup->text,
              "The video was closed before the end, so no diamonds this time.");
}

}  // namespace
}  // namespace engine::test
