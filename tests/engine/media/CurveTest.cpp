/*
 * Checks the values a curve gives at, between and beyond its keys for each way of joining them,
 * and that keys are kept sorted however they are added.
 */
#include "engine/media/Curve.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(CurveTest, LinearCurveJoinsKeysAndHoldsTheEnds) {
    // At 0.75, half way between 3 and 2, the value is 2.5. Times outside the keys take the nearest
    // end value, and a curve with no keys gives 0.
    const Curve c{{0.0f, 1.0f}, {0.5f, 3.0f}, {1.0f, 2.0f}};
    const struct {
        float t, expected;
    } cases[] = {{-1.0f, 1.0f}, {0.0f, 1.0f}, {0.25f, 2.0f}, {0.5f, 3.0f},
                 {0.75f, 2.5f}, {1.0f, 2.0f}, {9.0f, 2.0f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.t);
        EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.expected);
    }
    EXPECT_EQ(Curve().Evaluate(0.3f), 0.0f);
    EXPECT_EQ(Curve::Constant(4.0f).Evaluate(100.0f), 4.0f);
}

TEST(CurveTest, SmoothAndStepCurvesStillPassThroughTheirKeys) {
    Curve smooth{{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}};
    smooth.interpolation = CurveInterpolation::Smooth;
    Curve step = smooth;
    step.interpolation = CurveInterpolation::Step;
    for (const CurveKey& k : smooth.keys()) {
        EXPECT_FLOAT_EQ(smooth.Evaluate(k.time), k.value);
        EXPECT_FLOAT_EQ(step.Evaluate(k.time), k.value);
    }
    // Flat at the ends: an ease in and out, not a straight line.
    EXPECT_LT(smooth.Evaluate(0.25f), 0.25f);
    // Easing into the key at 1 puts the curve ahead of the straight line here.
    EXPECT_GT(smooth.Evaluate(0.9f), 0.9f);
    // A step holds the earlier key's value until the next key's time is reached.
    EXPECT_EQ(step.Evaluate(0.99f), 0.0f);
}

TEST(CurveTest, KeysStayInTimeOrderAndReplacingThemReusesTheStorage) {
    Curve c;
    c.AddKey(1.0f, 10.0f);
    c.AddKey(0.0f, 0.0f);
    c.AddKey(1.0f, 20.0f);  // same time: replaced
    ASSERT_EQ(c.keyCount(), 2);
    EXPECT_EQ(c.keys()[0].time, 0.0f);
    EXPECT_EQ(c.keys()[1].value, 20.0f);

    const CurveKey unsorted[] = {{1.0f, 1.0f}, {0.0f, 5.0f}, {0.5f, 2.0f}};
    // Sorted, the keys are 5, 2 and 1 at 0, 0.5 and 1, so 0.75 gives 1.5.
    c.SetKeys(unsorted);
    EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 5.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.75f), 1.5f);
    const CurveKey* storage = c.keys().data();
    c.SetKeys(unsorted);
    // Setting the same number of keys again must not allocate, which the unchanged address shows.
    EXPECT_EQ(c.keys().data(), storage);
}

}  // namespace
}  // namespace engine::test
