/*
 * Checks easing curves against hand-computable values, then checks the end points and the
 * overshoot of the back curve.
 */
#include "engine/ui/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
    struct Case {
        Ease ease;
        float t, value;
    };
    // InOutQuad joins two half-size parabolas: at 0.25 it gives 2 * 0.25^2 = 0.125, and at 0.75
    // the mirror image, 1 - 0.125 = 0.875. InBack mirrors OutBack the same way, 1 - 1.0876975 =
    // -0.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::OutBack, 0.5f, 1.0876975f},   // overshoot 1.70158
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutExpo, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EaseName(c.ease) << " at " << c.t);
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so a curve added after InOutBounce is not covered until this bound
    // moves.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(EaseName(static_cast<Ease>(e)));
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f, 1e-5f);
    }
    // OutBack rises above 1 before it settles; a larger overshoot rises higher.
    float peak = 0.0f, peakStrong = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        peak = std::max(peak, EaseValue(Ease::OutBack, i / 100.0f));
        peakStrong = std::max(peakStrong, EaseValue(Ease::OutBack, i / 100.0f, 3.0f));
    }
    // The maximum is taken from 101 samples, hence the wide tolerance.
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_GT(peakStrong, peak);
}

}  // namespace
}  // namespace engine::test
