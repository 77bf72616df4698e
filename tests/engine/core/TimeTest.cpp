/*
 * Feeds chosen frame lengths to the clock and checks how game time, real time and fixed steps
 * follow from them. A component in the harness scene counts the callbacks it gets, so the tests
 * see what game code would see. The default fixed step is 1/120 s, and a frame runs as many whole
 * steps as the accumulated game time holds.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

// Counts fixed steps and records the times each callback saw.
class StepCounter : public Component {
public:
    int fixedSteps = 0;
    int frames = 0;
    float lastFixedDelta = 0.0f;
    float lastFrameDelta = 0.0f;
    double lastFixedTime = 0.0;

private:
    // During a fixed step the passed time and delta are those of the step, not of the frame, hence
    // the separate fields.
    void OnFixedStep(const FrameTime& t) override {
        ++fixedSteps;
        lastFixedDelta = t.deltaTime;
        lastFixedTime = t.time;
    }
    void OnFrame(const FrameTime& t) override {
        ++frames;
        lastFrameDelta = t.deltaTime;
    }
};

class TimeTest : public ::testing::Test {
protected:
    SceneHarness h;
    // Its initializer uses the harness, which must therefore be declared first.
    StepCounter& counter = h.Create("counter").AddComponent<StepCounter>();
};

TEST_F(TimeTest, OneSecondOfFramesGivesOneHundredTwentyFixedSteps) {
    struct Case {
        double dt;
        int frames;
    };
    const Case cases[] = {{1.0 / 120.0, 120}, {1.0 / 60.0, 60}, {1.0 / 30.0, 30},
                          {1.0 / 144.0, 144}, {1.0 / 128.0, 128}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dt);
        // The counter runs on through the table, so each row measures its own increase. Leftover
        // time and rounding can move one step across a row's border, hence the tolerance of 1.
        int before = counter.fixedSteps;
        h.RunFrames(c.frames, c.dt);
        EXPECT_NEAR(counter.fixedSteps - before, 120, 1);
    }
    EXPECT_FLOAT_EQ(counter.lastFixedDelta, 1.0f / 120.0f);
}

TEST_F(TimeTest, FixedStepsSeeTheFixedDeltaAndFramesTheFrameDelta) {
    h.RunFrame(1.0 / 50.0);
    EXPECT_FLOAT_EQ(counter.lastFrameDelta, 1.0f / 50.0f);
    EXPECT_FLOAT_EQ(counter.lastFixedDelta, 1.0f / 120.0f);
    // A frame of 0.02 s holds two steps of 1/120 s; a third would need 0.025 s.
    EXPECT_NEAR(counter.lastFixedTime, 2.0 / 120.0, 1e-9);
    EXPECT_FALSE(h.clock().now().inFixedStep);
}

TEST_F(TimeTest, TimeScaleScalesGameTimeButNotRealTime) {
    h.clock().SetTimeScale(0.25);
    // 64 frames of 1/128 s make 0.5 s of real time and, at a scale of 0.25, 0.125 s of game time.
    // Powers of two keep these sums exact.
    h.RunFrames(64, 1.0 / 128.0);
    const FrameTime& t = h.clock().now();
    EXPECT_DOUBLE_EQ(t.unscaledTime, 0.5);
    EXPECT_DOUBLE_EQ(t.time, 0.125);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.25f / 128.0f);
    EXPECT_EQ(counter.fixedSteps, 15);  // 0.125 s of game time
    h.clock().SetTimeScale(0.0);
    h.RunFrames(10);
    EXPECT_EQ(counter.fixedSteps, 15);
    EXPECT_EQ(counter.frames, 74);  // frames go on while paused
}

TEST_F(TimeTest, AStalledFrameCannotCauseASpiralOfCatchUpSteps) {
    h.RunFrame(10.0);  // the window was dragged for ten seconds
    EXPECT_LE(counter.fixedSteps, h.clock().maxFixedStepsPerFrame());
    // Game time advances by the maximum delta, not by the full ten seconds.
    EXPECT_NEAR(h.clock().now().time, Clock::kDefaultMaximumDeltaTime, 1e-9);
    int after = counter.fixedSteps;
    h.RunFrame(1.0 / 120.0);
    EXPECT_EQ(counter.fixedSteps - after, 1);  // the backlog was dropped, not carried
}

TEST_F(TimeTest, NegativeSettingsAreClamped) {
    h.clock().SetTimeScale(-3.0);
    EXPECT_DOUBLE_EQ(h.clock().timeScale(), 0.0);
    h.clock().SetFixedDeltaTime(0.0);
    // A step of zero length could never use up the time owed, so a positive value must remain.
    EXPECT_GT(h.clock().fixedDeltaTime(), 0.0);
    // Negative frame lengths count as zero, so time does not run backwards.
    h.RunFrames(2, -1.0);
    EXPECT_DOUBLE_EQ(h.clock().now().unscaledTime, 0.0);
}

TEST_F(TimeTest, FrameCountCountsEveryFrame) {
    h.RunFrames(7);
    EXPECT_EQ(h.clock().now().frameCount, 7);
    EXPECT_EQ(counter.frames, 7);
}

}  // namespace
}  // namespace engine::test
