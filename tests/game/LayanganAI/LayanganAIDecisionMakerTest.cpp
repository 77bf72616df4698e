/*
 * Checks how an AI kite's pilot chooses its flight mode: by timer and weights in normal flight,
 * and by rule when the kite is too low or out of its zone. Each test adds a kite to a match rig,
 * places it by hand where needed, runs frames and reads the mode back from the movement component.
 * Tests about the choices alone switch the movement component off, so that it cannot change the
 * mode itself.
 */
#include "game/LayanganAI/LayanganAIDecisionMaker.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::LayanganAIDecisionMaker;
using game::LayanganAIMovement;

class LayanganAIDecisionMakerTest : public ::testing::Test {
protected:
    SceneHarness h;
    // Declared after the harness because it is built from it, and members are initialised in the
    // order of their declaration.
    MatchRig rig{h};
};

TEST_F(LayanganAIDecisionMakerTest, FirstChoiceComesTwoToFourSecondsAfterTheLaunch) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, true, true);
    auto* pilot = ai.GetComponent<LayanganAIDecisionMaker>();
    h.RunFrame();
    float wait = pilot->timeUntilDecision();
    EXPECT_GE(wait, 2.0f);
    EXPECT_LE(wait, 4.0f);
    // Stays inside the 2 s launch, so the wait must be exactly what it was after the first frame.
    h.RunSeconds(1.5);  // launching: the timer stands still
    EXPECT_FLOAT_EQ(pilot->timeUntilDecision(), wait);
}

TEST_F(LayanganAIDecisionMakerTest, LowKitePullsUpAndLevelsItsRoll) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, false, true);
    h.RunFrame();
    ai.currentIdlePutarSpeed = 0.0f;  // the idle circling would turn the roll too
    ai.transform().SetPosition({0.0f, 5.0f, 59.0f});
    // Matches the position just set: the square root of 5² + 59² is about 59.2, so string length
    // and place agree.
    ai.kecepatan.distance = 59.2f;
    ai.transform().SetEulerAngles({0.0f, 180.0f, 90.0f});
    h.RunFrame();
    EXPECT_EQ(ai.GetCurrentModeName(), "Tarik");
    float roll = ai.transform().eulerAngles().z;
    // The roll turns by 180 degrees a second and a frame lasts 1/120 s, so it goes from 90 to 88.5
    // degrees.
    EXPECT_NEAR(roll, 90.0f - 180.0f / 120.0f, 0.01f);  // one frame's turn toward level
}

TEST_F(LayanganAIDecisionMakerTest, LowKiteStraightAheadKeepsPullingInsteadOfIdling) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, false, true);
    h.RunFrame();
    // Below the arena's floor of 2 m, right in front of its flyer.
    ai.kecepatan.distance = 59.0f;
    ai.transform().SetPosition({0.0f, 1.5f, 59.0f});
    h.RunFrames(2);
    EXPECT_EQ(ai.GetCurrentModeName(), "Tarik");
    h.RunSeconds(2.0);
    EXPECT_GT(ai.transform().position().y, 2.0f);
}

TEST_F(LayanganAIDecisionMakerTest, KiteOutOfItsZoneHeadsHome) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, false, true);
    ai.maxHorizontalAngle = 30.0f;
    h.RunFrame();
    // Sideways 1 against forward 0.2 is about 79 degrees off straight ahead, far beyond the 30
    // allowed. The upward part puts the kite at about half its string length, so being low is not
    // what sends it home.
    ai.transform().SetPosition(Normalized(Vec3(1.0f, 0.6f, 0.2f)) * ai.kecepatan.distance);
    h.RunFrames(2);
    auto* pilot = ai.GetComponent<LayanganAIDecisionMaker>();
    EXPECT_TRUE(pilot->isHomeward());
    std::string mode = ai.GetCurrentModeName();
    EXPECT_TRUE(mode == "Tarik" || mode == "Putar") << mode;
}

TEST_F(LayanganAIDecisionMakerTest, WeightsPickModesInProportion) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, false, true);
    auto* pilot = ai.GetComponent<LayanganAIDecisionMaker>();
    // Equal limits make the interval fixed, and it is as long as the frames run below. 1/128 has
    // an exact binary form, so the timer gathers no rounding error and a choice falls due each
    // frame.
    pilot->minDecisionInterval = pilot->maxDecisionInterval = 1.0f / 128.0f;
    h.RunFrame();
    ai.SetEnabled(false);  // the flight model stands still; only the pilot's choices count
    std::map<std::string, int> counts;
    for (int i = 0; i < 4000; ++i) {
        h.RunFrame(1.0 / 128.0);
        counts[ai.GetCurrentModeName()]++;
    }
    // Sumbar: pull 40 %, let out 20 %, spin 20 %, idle 20 %.
    EXPECT_NEAR(counts["Tarik"] / 4000.0, 0.4, 0.05);
    EXPECT_NEAR(counts["Ulur"] / 4000.0, 0.2, 0.05);
    EXPECT_NEAR(counts["Putar"] / 4000.0, 0.2, 0.05);
    EXPECT_NEAR(counts["Idle"] / 4000.0, 0.2, 0.05);
}

TEST_F(LayanganAIDecisionMakerTest, AllWeightsZeroAlwaysIdles) {
    LayanganAIMovement& ai = rig.AddAI({0, 0, 0}, 0.0f, false, true);
    auto* pilot = ai.GetComponent<LayanganAIDecisionMaker>();
    pilot->chanceSumbar = {0, 0, 0, 0};
    pilot->minDecisionInterval = pilot->maxDecisionInterval = 1.0f / 128.0f;
    h.RunFrame();
    ai.SetEnabled(false);
    // Starts from another mode, so ending in Idle shows that a choice was made. With all weights
    // at zero there is no share to draw from, and idling is the fallback.
    ai.SetAIMode("tarik");
    h.RunFrames(10, 1.0 / 128.0);
    EXPECT_EQ(ai.GetCurrentModeName(), "Idle");
}

}  // namespace
}  // namespace engine::test
