/*
 * Loads the match scene with the game's real content and plays it through the input layer:
 * pointer, keys and touch. SetUp resets the static match configuration before the scene is built
 * from it, loads scene 1 and finds the player's kite. An input event is injected between
 * BeginFrame and RunFrame, and its effect is read from the kite's mode name. The later tests cover
 * the notice panel, repeated scene switches and a start that bypasses the menu.
 */
#include "game/Scenes/MatchScene.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/media/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/LayanganPlayer/LayanganController.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/GameScenes.h"
#include "tests/support/SceneHarness.h"
#include "tests/support/ScreenFixture.h"

namespace engine::test {
namespace {

using game::LayanganController;

class MatchSceneTest : public ScreenFixture {
protected:
    void SetUp() override {
        // The configuration is static and outlives a test, so it is reset before the scene reads
        // it and again in TearDown for whatever runs next.
        game::SimpleMapMenu::ResetConfiguration();
        ScreenFixture::SetUp();
        game::RegisterGameScenes(h.world(), std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content");
        h.world().LoadScene(1);
        Frame();
        kite = h.scene().FindFirst<LayanganController>();
        ASSERT_NE(kite, nullptr);
    }
    void TearDown() override {
        game::SimpleMapMenu::ResetConfiguration();
        ScreenFixture::TearDown();
    }
    // Points into the scene loaded by SetUp, so it must not be used after a test loads another
    // scene.
    LayanganController* kite = nullptr;
};

TEST_F(MatchSceneTest, TheMatchHasThePlayersKiteTheConfiguredOpponentsAndTheHud) {
    EXPECT_EQ(h.scene().buildIndex(), 1);
    Frame();  // the spawner starts in the scene's first frame
    EXPECT_EQ(h.scene().FindAll<game::LayanganAIMovement>().size(),
              static_cast<size_t>(game::SimpleMapMenu::SelectedAICount));
    for (const char* name : {"ButtonTarik", "ButtonUlur", "ButtonPutar", "HealthText", "DistanceText"}) {
        EXPECT_NE(h.scene().FindObject(name), nullptr) << name;
    }
    EXPECT_TRUE(kite->isIntro);
    Frame(200);
    EXPECT_FALSE(kite->isIntro);
    EXPECT_EQ(kite->healthText->text, "100 / 100");
    // Searching backwards from position 0 can match only at index 0, so this tests for a prefix
    // and leaves the distance itself open.
    EXPECT_EQ(kite->distanceText->text.rfind("Distance: ", 0), 0u);
}

TEST_F(MatchSceneTest, HoldingTheButtonsFliesTheKite) {
    // Runs past the intro, which the first test shows to be over after 200 frames.
    Frame(200);
    Vec2 pull = CentreOf("ButtonTarik");
    Input::Get().BeginFrame();
    Input::Get().PointerPress(pull);
    h.RunFrame();
    EXPECT_EQ(kite->GetCurrentModeName(), "Tarik");
    float before = kite->kecepatan.distance;
    Frame(60);
    // Tarik shortens the distance, so a hold that lasts through the 60 frames must leave a smaller
    // value.
    EXPECT_LT(kite->kecepatan.distance, before);
    Input::Get().BeginFrame();
    // The release point lies 300 to the side, yet the hold has to end; otherwise the kite would
    // keep pulling with no finger down.
    Input::Get().PointerRelease(pull + Vec2(300.0f, 0.0f));  // released off the button
    h.RunFrame();
    EXPECT_EQ(kite->GetCurrentModeName(), "Idle");

    Vec2 spin = CentreOf("ButtonPutar");
    Input::Get().BeginFrame();
    Input::Get().PointerPress(spin);
    h.RunFrame();
    EXPECT_EQ(kite->GetCurrentModeName(), "Putar");
    Input::Get().BeginFrame();
    Input::Get().PointerRelease(spin);
    h.RunFrame();
    EXPECT_EQ(kite->GetCurrentModeName(), "Idle");
}

TEST_F(MatchSceneTest, KeysHoldTheButtonsWithTheSameReleaseRule) {
    Frame(200);
    // Sends one key event and runs one frame, so a key stays held until the matching call with
    // false.
    auto key = [&](const char* name, bool down) {
        Input::Get().BeginFrame();
        if (down) Input::Get().KeyPress(name);
        else Input::Get().KeyRelease(name);
        h.RunFrame();
    };
    key("w", true);
    EXPECT_EQ(kite->GetCurrentModeName(), "Tarik");
    key("space", true);
    EXPECT_EQ(kite->GetCurrentModeName(), "Putar");
    key("w", false);  // not the button pressed last: ignored
    EXPECT_EQ(kite->GetCurrentModeName(), "Putar");
    key("space", false);
    // The mode does not return to Tarik, although w went down first and its release was ignored.
    EXPECT_EQ(kite->GetCurrentModeName(), "Idle");
    key("down", true);
    EXPECT_EQ(kite->GetCurrentModeName(), "Ulur");
    key("down", false);
    EXPECT_EQ(kite->GetCurrentModeName(), "Idle");
}

TEST_F(MatchSceneTest, ASecondFingerHoldsAnotherButton) {
    Frame(200);
    Vec2 pull = CentreOf("ButtonTarik");
    Vec2 spin = CentreOf("ButtonPutar");
    Input::Get().BeginFrame();
    Input::Get().TouchBegin(1, pull);
    h.RunFrame();
    EXPECT_EQ(kite->GetCurrentModeName(), "Tarik");
    Input::Get().BeginFrame();
    Input::Get().TouchBegin(2, spin);
    h.RunFrame();
    EXPECT_EQ(kite->GetCurrentModeName(), "Putar");
    Input::Get().BeginFrame();
    // The first finger no longer owns the mode, so lifting it leaves the second finger's hold in
    // place.
    Input::Get().TouchEnd(1, pull);
    h.RunFrame();
    EXPECT_EQ(kite->GetCurrentModeName(), "Putar");
    Input::Get().BeginFrame();
    Input::Get().TouchEnd(2, spin);
    h.RunFrame();
    EXPECT_EQ(kite->GetCurrentModeName(), "Idle");
}

TEST_F(MatchSceneTest, NoticeComesUpAndGoesAway) {
    Frame(200);
    // A wide arena, so that the out-of-zone warning keeps out of this notice.
    kite->maxVerticalAngle = 90.0f;
    kite->maxHorizontalAngle = 180.0f;
    // Pulling at the minimum distance is what raises the notice asking the player to reel out.
    kite->kecepatan.distance = kite->kecepatan.minDistance;
    kite->SetModeTarik();
    Frame(30);

    Object* notice = h.scene().FindObject("NotifPanel");
    ASSERT_NE(notice, nullptr);
    EXPECT_GT(notice->transform().localScale().x, 0.5f);
    EXPECT_EQ(kite->notifText->text, "Back off! Reel out");
    kite->SetModeIdle("TARIK");
    Frame(300);
    // The notice is judged by its scale, which shrinks towards zero when it goes away.
    EXPECT_LT(notice->transform().localScale().x, 0.1f);
}

TEST_F(MatchSceneTest, ScenesSwitchBackAndForthWithoutLeaks) {
    Frame(2);  // the opponents are spawned
    size_t live = Handled::LiveCount();
    for (int i = 0; i < 3; ++i) {
        h.world().LoadScene(0);
        Frame(3);
        h.world().LoadScene(1);
        Frame(3);
    }
    // Three round trips are made so that a steady leak adds up: two objects lost per trip would
    // already be 6, over the allowance of 4.
    EXPECT_NEAR(static_cast<double>(Handled::LiveCount()), static_cast<double>(live), 4.0);
}

TEST_F(MatchSceneTest, AMatchStartedStraightFromTheCommandLineIsACustomFightOnTheFirstMap) {
    game::SimpleMapMenu::ResetConfiguration();
    game::PrepareDirectStart(1);
    LogCapture log;
    h.world().LoadScene(1);
    Frame(2);
    // Looked up again because the load above replaced the scene from SetUp.
    Label* mission = h.scene().FindFirst<game::Benang>()->textMisi.Get();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->text, "Costum Kite Fight Mode");
    EXPECT_EQ(game::SimpleMapMenu::SelectedMapIndex, 0);
    EXPECT_FALSE(log.Contains("is not one of the"));
}

}  // namespace
}  // namespace engine::test
