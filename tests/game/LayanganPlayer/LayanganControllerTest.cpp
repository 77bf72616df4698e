/*
 * Follows the player's kite controller from its intro through the button modes to the cut and the
 * landing. The fixture supplies the labels, panels and buttons that the controller writes to or
 * toggles; tests then set its public fields directly and step frames to see the reaction. Pausing
 * is static state that also reaches LayanganAIMovement, so tests that go on flying must lift it
 * again. Landing destroys the kite, so tests that wait for it poll a Ref until it reads false.
 */
#include "game/LayanganPlayer/LayanganController.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/Menu/SimpleMapMenu.h"
#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::LayanganController;
using Mode = LayanganController::LayanganMode;

class LayanganControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.AddPlayer();
        kite = rig.player.kite->GetComponent<LayanganController>();
        h.Build([&] {
            kite->notifText = &h.Create("NotifText").AddComponent<Label>();
            kite->distanceText = &h.Create("DistanceText").AddComponent<Label>();
            kite->healthText = &h.Create("HealthText").AddComponent<Label>();
            Object& defeat = h.Create("GameOverPanel");
            // Panels and arrow start inactive, so finding one active later means that it was
            // switched on during the test.
            defeat.SetActive(false);
            kite->gameOverUi = &defeat;
            Object& complete = h.Create("LevelSelesaiPanel");
            complete.SetActive(false);
            kite->selesaiUi = &complete;
            Object& arrow = h.Create("Arrow");
            arrow.SetActive(false);
            kite->arrowDistance = &arrow;
            for (const char* name : {"ButtonTarik", "ButtonUlur", "ButtonPutar"}) h.Create(name);
            kite->buttonTarikObj = h.scene().FindObject("ButtonTarik");
            kite->buttonUlurObj = h.scene().FindObject("ButtonUlur");
            kite->buttonPutarObj = h.scene().FindObject("ButtonPutar");
        });
    }
    SceneHarness h;
    MatchRig rig{h};
    LayanganController* kite = nullptr;
};

TEST_F(LayanganControllerTest, IntroFliesFromTheHandForOneAndAHalfSeconds) {
    h.RunFrame();
    EXPECT_TRUE(kite->isIntro);
    EXPECT_NEAR(Distance(kite->transform().position(), rig.player.flyer.rightHand->transform().position()),
                0.0f, 1.0f);
    // With the frame above this makes 179, just under 1.5 s at 120 frames per second. The three
    // frames that follow reach 182, so the intro must end between frames 180 and 182.
    h.RunFrames(178);
    EXPECT_TRUE(kite->isIntro);
    h.RunFrames(3);
    EXPECT_FALSE(kite->isIntro);
    float measured = Distance(kite->transform().position(), kite->player->transform().position());
    // The length places the kite once the intro is over, so it has to match the real distance; a
    // different value would make the kite jump at the handover.
    EXPECT_NEAR(kite->kecepatan.distance, measured, 0.01f);
    EXPECT_FLOAT_EQ(kite->currentHealth, kite->maxHealth);
    EXPECT_EQ(kite->healthText->text, "100 / 100");
}

TEST_F(LayanganControllerTest, LettingOutToFullLengthIdlesAndTheLaterReleaseIsIgnored) {
    rig.FinishIntros();
    // One unit short of the limit, so half a second of letting out is enough to reach it.
    kite->kecepatan.distance = kite->kecepatan.maxDistance - 1.0f;
    kite->SetModeUlur();
    EXPECT_EQ(kite->tombolAktif, "ULUR");
    EXPECT_TRUE(kite->arrowDistance->activeSelf());
    // A negative y scale turns the arrow upside down for letting out.
    EXPECT_FLOAT_EQ(kite->arrowDistance->transform().localScale().y, -1.0f);
    h.RunSeconds(0.5);
    EXPECT_EQ(kite->GetCurrentModeName(), "Idle");
    EXPECT_EQ(kite->tombolAktif, "");
    EXPECT_EQ(kite->notifText->text, "Out of string!");
    EXPECT_TRUE(kite->arrowDistance->activeSelf());  // left as it was
    // Reaching the limit has already emptied tombolAktif, so this late release matches no active
    // button and changes nothing, the arrow included.
    kite->SetModeIdle("ULUR");
    EXPECT_TRUE(kite->arrowDistance->activeSelf());
    kite->SetModeUlur();  // refused at full length
    EXPECT_EQ(kite->GetCurrentModeName(), "Idle");
}

TEST_F(LayanganControllerTest, ReleasingAnEarlierButtonKeepsTheLaterMode) {
    rig.FinishIntros();
    kite->SetModeTarik();
    kite->SetModePutar();
    // A release names its button. PUTAR took over from TARIK, so letting go of TARIK must not end
    // the spin; only the matching release does.
    kite->SetModeIdle("TARIK");
    EXPECT_EQ(kite->GetCurrentModeName(), "Putar");
    kite->SetModeIdle("PUTAR");
    EXPECT_EQ(kite->GetCurrentModeName(), "Idle");
}

TEST_F(LayanganControllerTest, SpinSpeedsStepThroughTheTableOnePerTurn) {
    rig.FinishIntros();
    kite->SetModePutar();
    // Starting with the current speed keeps the list non-empty, so back() is valid in the loop.
    // Only changes are recorded, and the fourth entry shows the table wrapping round to 350. If
    // the time runs out, the shorter list fails the comparison.
    std::vector<float> seen{kite->currentPutarSpeed};
    h.RunUntil([&] {
        if (kite->currentPutarSpeed != seen.back()) seen.push_back(kite->currentPutarSpeed);
        return seen.size() >= 4;
    }, 120 * 10);
    EXPECT_EQ(seen, (std::vector<float>{350.0f, 400.0f, 450.0f, 350.0f}));
}

TEST_F(LayanganControllerTest, PullingAtTheShortestStringWarnsAndHidesTheArrow) {
    rig.FinishIntros();
    kite->kecepatan.distance = kite->kecepatan.minDistance;
    kite->SetModeTarik();
    // The press is accepted even though nothing can be pulled in; only the arrow and the notice
    // tell the player so.
    EXPECT_EQ(kite->GetCurrentModeName(), "Tarik");
    EXPECT_FALSE(kite->arrowDistance->activeSelf());
    EXPECT_EQ(kite->notifText->text, "Back off! Reel out");
}

TEST_F(LayanganControllerTest, InvertedLengthBoundsKeepTheShortestString) {
    rig.FinishIntros();
    // With the upper bound below the lower one, the lower must win: capping 40 at 0 and then
    // raising it gives minDistance. The opposite order would end at 0 and put the kite on top of
    // the player.
    kite->kecepatan.maxDistance = 0.0f;  // as before any string skin is applied
    kite->kecepatan.distance = 40.0f;
    kite->SetModeTarik();
    h.RunFrame();
    EXPECT_FLOAT_EQ(kite->kecepatan.distance, kite->kecepatan.minDistance);
    float away = Distance(kite->transform().position(), kite->player->transform().position());
    EXPECT_NEAR(away, kite->kecepatan.minDistance, 0.05f);
}

TEST_F(LayanganControllerTest, DistanceLabelShowsTenthsOfTheLength) {
    rig.FinishIntros();
    kite->kecepatan.distance = 123.45f;
    h.RunFrame();
    // The length keeps changing while the kite flies, so only the fixed part of the text can be
    // compared here.
    EXPECT_EQ(kite->distanceText->text.substr(0, 10), "Distance: ");
    kite->kecepatan.distance = 123.45f;
    LayanganController::PuaseLayangan();  // holds the length still for the label
    h.RunFrame();
    LayanganController::UnPuaseLayangan();
    h.RunFrame();
    // 123.45 / 10 = 12.345, shown with one decimal.
    EXPECT_EQ(kite->distanceText->text, "Distance: 12.3 m");
}

TEST_F(LayanganControllerTest, PausedKiteHoldsStillButPressesStillChangeTheMode) {
    rig.FinishIntros();
    LayanganController::PuaseLayangan();
    EXPECT_TRUE(game::LayanganAIMovement::isPausedAI);
    Vec3 at = kite->transform().position();
    // Pressed after the pause began, so the mode must change while the position stays exactly
    // equal.
    kite->SetModePutar();
    h.RunSeconds(1.0);
    EXPECT_EQ(kite->transform().position(), at);
    EXPECT_EQ(kite->GetCurrentModeName(), "Putar");
}

TEST_F(LayanganControllerTest, CutOpensTheDefeatPanelHidesButtonsAndTheKiteLandsOnce) {
    rig.FinishIntros();
    // Both objects are gone after the landing, so they are held by Ref, which then reads false
    // instead of dangling.
    Ref<Object> kiteObject = rig.player.kite;
    Ref<game::Benang> string = rig.player.string;
    LogCapture log;
    kite->SetHealth(0.0f);
    h.RunFrame();
    EXPECT_TRUE(kite->gameOverUi->activeSelf());
    EXPECT_FALSE(kite->buttonTarikObj->activeSelf());
    EXPECT_FALSE(kite->buttonPutarObj->activeSelf());
    EXPECT_TRUE(string->isPutus);
    // Health stays at zero for the whole fall, so a count of one shows that the cut is handled
    // once and not on every frame.
    EXPECT_EQ(log.Count("Layangannya putus!"), 1);
    EXPECT_TRUE(h.RunUntil([&] { return !kiteObject; }, 120 * 60));
    EXPECT_FALSE(string);
    EXPECT_EQ(log.Count("Layangan menyentuh tanah!"), 1);
}

TEST_F(LayanganControllerTest, CutWhileTheLevelIsCompleteOpensNoDefeatPanel) {
    rig.FinishIntros();
    // The panel's active state is what marks the level as complete, so switching it on by hand is
    // enough.
    kite->selesaiUi->SetActive(true);
    kite->SetHealth(0.0f);
    h.RunFrame();
    EXPECT_FALSE(kite->gameOverUi->activeSelf());
}

TEST_F(LayanganControllerTest, KiteWithoutAStringIsStillRemovedWhenItLands) {
    rig.FinishIntros();
    Ref<Object> kiteObject = rig.player.kite;
    // Both the cut and the landing must cope with a null string, or the kite would never be
    // removed.
    kite->benang = nullptr;
    kite->SetHealth(0.0f);
    EXPECT_TRUE(h.RunUntil([&] { return !kiteObject; }, 120 * 60));
}

TEST_F(LayanganControllerTest, RegenerationStartsSixSecondsAfterDamageAndNeverAfterTheCut) {
    rig.FinishIntros();
    kite->currentHealth = 40.0f;
    // Damage is stamped with the harness clock's current time, so the six-second wait starts here.
    kite->lastDamageTime = static_cast<float>(h.clock().now().time);
    h.RunSeconds(5.9);
    EXPECT_FLOAT_EQ(kite->currentHealth, 40.0f);
    h.RunSeconds(2.2);
    // By now 8.1 s have passed, and about 2.1 s of healing has added roughly 10 to the 40.
    EXPECT_NEAR(kite->currentHealth, 50.0f, 1.0f);
    EXPECT_TRUE(kite->isHealing);
    // Cut directly, with health still near 50, so the end of healing has to come from the cut and
    // not from empty health.
    kite->HandlePutus();
    float atCut = kite->currentHealth;
    h.RunSeconds(1.0);
    EXPECT_FALSE(kite->isHealing);
    EXPECT_LE(kite->currentHealth, atCut);
}

TEST(LayanganControllerDialogueTest, LevelWithADialogueWaitsPausedWithoutAnIntro) {
    SceneHarness h;
    MatchRig rig{h};
    game::SimpleMapMenu::UseDialogueStory = true;
    rig.AddPlayer();
    auto* waiting = rig.player.kite->GetComponent<LayanganController>();
    Vec3 at = waiting->transform().position();
    // Twice the 1.5 s an intro takes, so an intro that was running would have finished.
    h.RunSeconds(3.0);
    EXPECT_TRUE(LayanganController::isPaused);
    EXPECT_TRUE(game::LayanganAIMovement::isPausedAI);
    EXPECT_TRUE(waiting->isIntro);
    EXPECT_EQ(waiting->transform().position(), at);
}

}  // namespace
}  // namespace engine::test
