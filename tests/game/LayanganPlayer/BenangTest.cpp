/*
 * Exercises the kite string: closest-point geometry, the drawn line, the fall after a cut,
 * tangling with another string and the mission texts. The rig's tuning supplies the segment count,
 * so tests change it before adding the player. The duel fixture adds an AI opponent and lets both
 * strings settle before a test crosses them. The tangle then links the two strings, and damage,
 * vibration, the cut and the kill count follow from that link.
 */
#include "game/LayanganPlayer/Benang.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/Vibrator.h"
#include "game/Menu/SimpleMapMenu.h"
#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::Benang;
using game::SimpleMapMenu;

TEST(BenangLinesTest, ClosestPointsOfTwoSegments) {
    struct Case {
        const char* what;
        Vec3 p1, p2, q1, q2;
        float distance;
        Vec3 c1, c2;
    };
    // c1 lies on p1-p2 and c2 on q1-q2. In the clamped case the infinite lines would meet at (3,
    // 0, 0) with distance 0, but the first segment ends at x = 1, so the answer is 2. Parallel
    // segments have many nearest pairs, so the expected one is fixed as the pair starting at p1.
    const Case cases[] = {
        {"crossing", {-1, 0, 0}, {1, 0, 0}, {0, -1, 1}, {0, 1, 1}, 1.0f, {0, 0, 0}, {0, 0, 1}},
        {"beyond the ends: clamped", {0, 0, 0}, {1, 0, 0}, {3, -1, 0}, {3, 1, 0}, 2.0f, {1, 0, 0}, {3, 0, 0}},
        {"parallel: from p1", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, 1.0f, {0, 0, 0}, {0, 1, 0}},
        {"touching", {0, 0, 0}, {0, 2, 0}, {-1, 1, 0}, {1, 1, 0}, 0.0f, {0, 1, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vec3 a, b;
        float d = Benang::ClosestDistanceBetweenLines(c.p1, c.p2, c.q1, c.q2, a, b);
        EXPECT_NEAR(d, c.distance, 1e-5f);
        EXPECT_NEAR(Distance(a, c.c1), 0.0f, 1e-5f);
        EXPECT_NEAR(Distance(b, c.c2), 0.0f, 1e-5f);
    }
}

class BenangTest : public ::testing::Test {
protected:
    SceneHarness h;
    MatchRig rig{h};

    Benang& PlayerString() { return *rig.player.string; }
};

TEST_F(BenangTest, LineHasNPlusFourPointsFromReelThroughHandToKite) {
    rig.tuning.stringSegments = 5;
    rig.AddPlayer();
    rig.FinishIntros();
    h.RunFrames(2);
    Benang& s = PlayerString();
    LineRenderer& line = *s.lineRenderer;
    // With N = 5 there are 9 points: 0 is the reel, 1 the hand, 2 to 5 the body, and 6 to 8 all
    // sit on the kite.
    ASSERT_EQ(line.positionCount(), 9);
    EXPECT_EQ(line.GetPosition(0), s.titikGulungan->transform().position());
    // The hand moves with its animation after the string's step.
    EXPECT_NEAR(Distance(line.GetPosition(1), s.tanganAktif->transform().position()), 0.0f, 0.05f);
    Vec3 kite = s.titikLayangan->transform().position();
    for (int j = 6; j <= 8; ++j) EXPECT_NEAR(Distance(line.GetPosition(j), kite), 0.0f, 0.05f);
    // Idle: the body points sag below the straight line from the hand.
    Vec3 hand = line.GetPosition(1);
    Vec3 straightMid = hand + (kite - hand) * 0.5f;
    // Index 4 is three of the five steps from hand to kite. Evenly spaced on a straight line
    // rising to the kite, it would lie above the midpoint, so being below it shows a real sag.
    EXPECT_LT(line.GetPosition(4).y, straightMid.y);
    ASSERT_EQ(line.widthCurve.keyCount(), 9);
    EXPECT_GT(line.widthCurve.keys().back().value, line.widthCurve.keys().front().value);
}

TEST_F(BenangTest, OneSegmentStringIsAStraightLine) {
    // The points on the kite start at index N + 1, which is 2 here, directly after the hand. No
    // body point is left that could sag.
    rig.tuning.stringSegments = 1;
    rig.AddPlayer();
    rig.FinishIntros();
    h.RunFrames(30);
    LineRenderer& line = *PlayerString().lineRenderer;
    ASSERT_EQ(line.positionCount(), 5);
    Vec3 kite = PlayerString().titikLayangan->transform().position();
    EXPECT_NEAR(Distance(line.GetPosition(2), kite), 0.0f, 0.1f);
}

TEST_F(BenangTest, CutLooseEndFallsToTheGroundAndStays) {
    rig.AddPlayer();
    rig.FinishIntros();
    Benang& s = PlayerString();
    s.PutusBenang({0.0f, 3.0f, 10.0f});
    ASSERT_TRUE(s.posisiPutusTransform);
    EXPECT_EQ(s.posisiPutusTransform->name(), "PosisiPutus");
    h.RunSeconds(8.0);
    EXPECT_FLOAT_EQ(s.posisiPutus.y, 0.0f);
    // A leftover speed would move the end again on the next step, so rest means both height and
    // velocity are zero. The marker object must agree with the stored position, as it is what
    // other objects can follow.
    EXPECT_EQ(s.velocityPutus, Vec3(0.0f));
    EXPECT_EQ(s.posisiPutusTransform->transform().position(), s.posisiPutus);
}

// A player's string and an AI string side by side, both kites done with
// their intros and then held still (the strings keep working while the
// kites are paused), the hands' animations stopped so the strings settle.
class BenangDuelTest : public BenangTest {
protected:
    // The order matters. Intros do not advance while paused, so they must finish before the pause,
    // and the pause must hold during the six seconds of settling so that the kites do not drag the
    // strings along. Health is set last, so damage is measured from exactly 100.
    void SetUp() override {
        rig.AddPlayer({0, 0, 0});
        ai = &rig.AddAI({8, 0, 0}, 0.0f, false);
        rig.FinishIntros();
        game::LayanganController::PuaseLayangan();
        for (auto* a : h.scene().FindAll<Animator>()) a->SetEnabled(false);
        h.RunSeconds(6.0);
        player().maxHealth = player().currentHealth = 100.0f;
    }
    game::LayanganController& player() { return *rig.player.kite->GetComponent<game::LayanganController>(); }
    Benang& aiString() { return *ai->benang; }

    void CrossStrings() { rig.CrossStrings(*ai); }  // once the AI's string has settled
    // Stops on the first frame in which the player's string is tangled, so a caller can inspect
    // the state right after the first tick. The default limit is 5 s at 120 frames per second.
    bool RunUntilTangled(int frames = 600) {
        return h.RunUntil([&] { return PlayerString().isTangled; }, frames);
    }
    game::LayanganAIMovement* ai = nullptr;
};

TEST_F(BenangDuelTest, CrossingStringsTangleAndTheFirstTickTakesThePreviousValue) {
    aiString().defaultAttact = 9.0f;
    PlayerString().defaultAttact = 4.0f;
    player().defent = 10.0f;
    CrossStrings();
    LogCapture log;
    ASSERT_TRUE(RunUntilTangled());
    EXPECT_TRUE(aiString().isTangled);
    EXPECT_EQ(PlayerString().otherBenang.Get(), &aiString());
    EXPECT_TRUE(log.Contains("Player: Calling KurangiDarahPertarungan, damagePerSecond=0"));
    EXPECT_FLOAT_EQ(player().currentHealth, 100.0f);  // first tick: the kept value, 0
    h.RunSeconds(0.1);
    // From the second tick on: the partner's attack by its mode, less 10 %.
    float attack = aiString().attackt;
    // Without this check an attack of 0 would satisfy the next line with no damage done at all.
    EXPECT_GT(attack, 0.0f);
    // A defence of 10 takes a tenth off: an attack of 9 would cost 9 × 0.9 = 8.1 and leave 91.9.
    // Only one damaging tick fits the expected value, since a second would double the loss.
    EXPECT_NEAR(player().currentHealth, 100.0f - attack * 0.9f, 0.01f);
}

TEST_F(BenangDuelTest, CuttingTheOpponentCountsAKillAndFreesThePlayer) {
    SimpleMapMenu::isCostum = true;
    // With no attack on the AI's side the player cannot be the one who is cut, so the outcome does
    // not depend on which string ticks first.
    aiString().defaultAttact = 0.0f;
    PlayerString().defaultAttact = 200.0f;
    CrossStrings();
    ASSERT_TRUE(RunUntilTangled());
    EXPECT_TRUE(h.RunUntil([&] { return ai->isPutus; }, 240));
    EXPECT_FALSE(PlayerString().isTangled);
    EXPECT_EQ(PlayerString().jumlahkill, 1);
    EXPECT_TRUE(aiString().isKiteToTangleActive);
    ASSERT_TRUE(aiString().kiteToTangleObj);
    EXPECT_EQ(aiString().kiteToTangleObj->name(), "KiteToTangleRenderer");
    // The loose end starts at the knot as the cut string knew it.
    EXPECT_NEAR(Distance(aiString().posisiPutus, aiString().tanglePoint), 0.0f, 0.1f);
}

TEST_F(BenangDuelTest, FreePlayNeverTangles) {
    // The strings copy the fight flag when they start.
    PlayerString().isTarung = false;
    aiString().isTarung = false;
    CrossStrings();
    // The crossing is the same one that tangles in the other tests, so the flags on the two
    // strings are what make the difference.
    EXPECT_FALSE(RunUntilTangled(240));
}

TEST_F(BenangDuelTest, TangleVibratesEveryFifthFrame) {
    auto recorder = std::make_unique<RecordingVibrator>();
    // Ownership moves into Vibrator on the next line, so this raw pointer is valid only until
    // another Install replaces the recorder.
    RecordingVibrator* pulses = recorder.get();
    Vibrator::Install(std::move(recorder));
    CrossStrings();
    ASSERT_TRUE(RunUntilTangled());
    pulses->pulses.clear();
    h.RunFrames(60);
    // 60 / 5 = 12, with one either way because the count may begin anywhere within a group of five
    // frames.
    EXPECT_NEAR(static_cast<int>(pulses->pulses.size()), 12, 1);
    for (int64_t ms : pulses->pulses) EXPECT_TRUE(ms == 15 || ms == 40);
    Vibrator::Install(nullptr);
}

// One match configuration and the two texts it must produce; "unchanged" stands for a label that
// must not be written to.
struct TextCase {
    const char* what;
    bool costum;
    bool tarung;
    int target;
    int boss;
    const char* misi;
    const char* kill;
};

class BenangTextTest : public BenangTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(BenangTextTest, MissionAndKillTextsAtTheStart) {
    const TextCase& c = GetParam();
    SimpleMapMenu::isCostum = c.costum;
    SimpleMapMenu::isTarung = c.tarung;
    SimpleMapMenu::TargetKillStory = c.target;
    SimpleMapMenu::bosLevel = c.boss;
    rig.AddPlayer();
    Benang& s = PlayerString();
    // The labels are attached before the first frame, because the texts are written when the
    // string starts.
    h.Build([&] {
        s.textMisi = &h.Create("Misi").AddComponent<Label>();
        s.textKill = &h.Create("Kill").AddComponent<Label>();
    });
    // A preset text tells a label that was left alone from one that was set to an empty string.
    s.textKill->text = "unchanged";
    s.textMisi->text = "unchanged";
    h.RunFrame();
    EXPECT_EQ(s.textMisi->text, c.misi);
    EXPECT_EQ(s.textKill->text, c.kill);
}

// In the rows without costum, a target of 0 gives the tutorial and a target of 3 gives a mission,
// where bosLevel chooses between the boss and the duel wording.
INSTANTIATE_TEST_SUITE_P(
    Matches, BenangTextTest,
    ::testing::Values(
        TextCase{"custom free play", true, false, 0, 0, "Costum Free Play Mode", "unchanged"},
        TextCase{"custom fight", true, true, 0, 0, "Costum Kite Fight Mode", "Kill : 0"},
        TextCase{"tutorial", false, true, 0, 0, "Tutorial", "unchanged"},
        TextCase{"boss", false, true, 3, 1, "Boss Duel: Destroy boss shield.",
                 "Disable shield: 0/3 sub-kites"},
        TextCase{"story duel", false, true, 3, 0, "Sky Duel : Cut down 3 enemy kites", "Kill : 0/3"}));

}  // namespace
}  // namespace engine::test
