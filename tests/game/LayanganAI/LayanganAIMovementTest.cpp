/*
 * Checks the flight model of an AI kite: launch, mode changes, string length limits, health, the
 * penalty for leaving its zone, the cut and the pause. Most tests skip the launch, run one frame
 * to let the kite settle, then set its fields or position directly and watch what the following
 * frames do. Frames last 1/120 s unless a test says otherwise, so frame counts and seconds can be
 * converted into each other.
 */
#include "game/LayanganAI/LayanganAIMovement.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::LayanganAIMovement;

class LayanganAIMovementTest : public ::testing::Test {
protected:
    SceneHarness h;
    MatchRig rig{h};
};

TEST_F(LayanganAIMovementTest, LaunchReportsInitializeIgnoresModesThenIdles) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0});
    h.RunFrames(60);  // half of the 2 s launch
    EXPECT_TRUE(ai.isIntro);
    EXPECT_EQ(ai.GetCurrentModeName(), "Initialize");
    ai.SetAIMode("tarik");
    EXPECT_EQ(ai.GetCurrentModeName(), "Initialize");
    // Brings the total to 250 frames, about 2.08 s, just past the end of the launch.
    h.RunFrames(190);
    EXPECT_FALSE(ai.isIntro);
    EXPECT_EQ(ai.GetCurrentModeName(), "Idle");
    float measured = Distance(ai.transform().position(), ai.AI->transform().position());
    EXPECT_NEAR(ai.kecepatan.distance, measured, 0.5f);  // the idle steps since then snap to it
}

// No frame is run between setting and reading, so a mode must take effect at once. Empty and
// unknown names mean Idle, and the empty one follows Putar so that the change can be seen.
TEST_F(LayanganAIMovementTest, ModeNamesAreReadLowerCased) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, false);
    struct Case {
        const char* name;
        const char* mode;
    };
    const Case cases[] = {{"TARIK", "Tarik"}, {"ulur", "Ulur"}, {"Putar", "Putar"},
                          {"", "Idle"},       {"idle", "Idle"}, {"jump", "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ai.SetAIMode(c.name);
        EXPECT_EQ(ai.GetCurrentModeName(), c.mode);
    }
}

TEST_F(LayanganAIMovementTest, LetOutAtFullLengthFallsBackToIdleWithinOneStep) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, false);
    h.RunFrame();
    // At full length there is no string left to let out, so the mode has to end itself instead of
    // staying active without effect.
    ai.kecepatan.distance = ai.kecepatan.maxDistance;
    ai.SetAIMode("ulur");
    h.RunFrame();
    EXPECT_EQ(ai.GetCurrentModeName(), "Idle");
}

TEST_F(LayanganAIMovementTest, PullAtTheShortestStringClimbsOffTheSphere) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, false);
    h.RunFrame();
    ai.kecepatan.distance = ai.kecepatan.minDistance;
    // Puts the kite exactly on the sphere of the shortest string, so the distance gained below
    // comes from the climb alone.
    ai.transform().SetPosition(Normalized(Vec3(0, 1, 1)) * ai.kecepatan.minDistance);
    Vec3 before = ai.transform().position();
    ai.SetAIMode("tarik");
    h.RunFrames(60);
    // The stored length stays at its minimum while the real distance grows, so the two differ on
    // purpose in this state.
    EXPECT_FLOAT_EQ(ai.kecepatan.distance, ai.kecepatan.minDistance);
    // Half a second of climbing along its own up axis, never put back on the sphere.
    EXPECT_GT(Distance(ai.transform().position(), before), 2.5f);
    float away = Distance(ai.transform().position(), ai.AI->transform().position());
    EXPECT_GT(away, ai.kecepatan.minDistance + 0.05f);
}

TEST_F(LayanganAIMovementTest, KeepsItsOwnHealthAndRegeneratesTowardTheSkinCeiling) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, false);
    EXPECT_FLOAT_EQ(ai.currentHealth, 100.0f);  // not filled to the skin's health
    // Raises the ceiling above the starting health of 100, or regeneration would have nothing to
    // fill.
    ai.maxHealth = 300.0f;
    // No damage yet, so the first run starts at once: 10 over 2 s.
    h.RunSeconds(1.0);
    // 10 points over 2 s are 5 a second, so one second gives 105.
    EXPECT_NEAR(ai.currentHealth, 105.0f, 0.2f);
    ai.lastDamageTime = static_cast<float>(h.clock().now().time);
    h.RunSeconds(5.0);  // a run stops within 3 s of damage, and none starts within 6 s
    float held = ai.currentHealth;
    h.RunSeconds(0.9);
    EXPECT_FLOAT_EQ(ai.currentHealth, held);
    h.RunSeconds(2.2);
    // By now 8.1 s have passed since the damage. A run from 6 s to 8 s has added its 10 points,
    // and the tolerance leaves room for the start of another.
    EXPECT_NEAR(ai.currentHealth, held + 10.0f, 0.6f);
}

TEST_F(LayanganAIMovementTest, OutsideItsZoneItLosesTenEveryFifthOfASecondAfterOneSecond) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, false);
    // With the ceiling at the current health, regeneration cannot add anything before the first
    // loss.
    ai.maxHealth = 100.0f;
    h.RunFrame();
    ai.maxHorizontalAngle = 10.0f;
    // Far to the side of the flyer, but high up.
    ai.kecepatan.distance = 60.0f;
    // 45 to the side and 5 ahead is about 84 degrees off centre, against the 10 allowed.
    ai.transform().SetPosition({45.0f, 30.0f, 5.0f});
    h.RunSeconds(0.95);
    EXPECT_FLOAT_EQ(ai.currentHealth, 100.0f);
    // Now 1.05 s outside: the first loss came at about 1 s. The next one at 1.2 s falls within the
    // 0.2 s run below.
    h.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(ai.currentHealth, 90.0f);
    h.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(ai.currentHealth, 80.0f);
}

TEST_F(LayanganAIMovementTest, CutKiteFallsLandsOnceAndTakesItsWholeKiteAway) {
    LayanganAIMovement& ai = rig.AddAI({20, 0, 0}, 0.0f, false);
    h.RunFrame();
    // The references are taken before the cut, because the component they are read from goes away
    // together with its kite.
    Ref<Object> root = ai.aiObject;
    Ref<game::Benang> string = ai.benang;
    LogCapture log;
    ai.SetHealth(0.0f);
    h.RunFrame();
    EXPECT_TRUE(ai.isPutus);
    EXPECT_TRUE(string->isPutus);
    EXPECT_EQ(log.Count("AI mati / putus"), 1);
    // Waits up to 7200 frames, one minute, for the fall and landing. Once the root is gone the
    // kite component must not be used, so the checks after this rely on the string reference and
    // the log.
    EXPECT_TRUE(h.RunUntil([&] { return !root; }, 120 * 60));
    EXPECT_FALSE(string);
    EXPECT_EQ(log.Count("AI mati / putus"), 1);
}

TEST_F(LayanganAIMovementTest, PausedKiteFinishesItsLaunchThenStaysStill) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0});
    // The flag is static and so applies to the whole class, not to this kite alone. It is set
    // during the launch to show that a pause does not leave the kite stuck halfway.
    LayanganAIMovement::isPausedAI = true;
    h.RunSeconds(2.1);
    EXPECT_FALSE(ai.isIntro);
    Vec3 at = ai.transform().position();
    h.RunSeconds(1.0);
    EXPECT_EQ(ai.transform().position(), at);
}

}  // namespace
}  // namespace engine::test
