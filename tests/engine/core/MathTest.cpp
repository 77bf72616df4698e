/*
 * Checks the scalar, angle, vector, rotation and noise helpers against hand-worked values and
 * against properties that must hold over whole ranges of input. Most tests run a table of cases
 * through one loop, with a trace naming the case that failed. Exact comparison is used where a
 * result must equal an input or a limit to the bit, and a tolerance where rounding is expected.
 * Rotations are compared by what they do to the axes, and Euler angles by their wrapped
 * difference, since different numbers can describe the same pose.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

// Absolute tolerance. Near 360 neighbouring floats lie about 3e-5 apart, so this allows roughly
// three rounding steps for angles in degrees.
constexpr float kTol = 1e-4f;

// Prints six decimals, so a component such as 1e-7 shows up as zero in a failure message.
std::string Str(const Vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

void ExpectVecNear(const Vec3& actual, const Vec3& expected, float tol) {
    EXPECT_NEAR(actual.x, expected.x, tol) << Str(actual) << " vs " << Str(expected);
    EXPECT_NEAR(actual.y, expected.y, tol) << Str(actual) << " vs " << Str(expected);
    EXPECT_NEAR(actual.z, expected.z, tol) << Str(actual) << " vs " << Str(expected);
}

// Two rotations are the same when they move every axis the same way.
void ExpectSameRotation(const Quat& a, const Quat& b, float tol) {
    // A quaternion and its negative turn the axes alike, so they count as equal here, which a
    // comparison of components would not allow.
    ExpectVecNear(Rotate(a, axis::kRight), Rotate(b, axis::kRight), tol);
    ExpectVecNear(Rotate(a, axis::kUp), Rotate(b, axis::kUp), tol);
    ExpectVecNear(Rotate(a, axis::kForward), Rotate(b, axis::kForward), tol);
}

// The range is half open: 0 is allowed and 360 is not. A NaN fails too, as it compares false with
// both limits.
void ExpectInRange360(const Vec3& e) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(e[i], 0.0f) << Str(e);
        EXPECT_LT(e[i], 360.0f) << Str(e);
    }
}

// --- Scalars -----------------------------------------------------------------

TEST(MathTest, ClampKeepsValuesInsideBounds) {
    struct Case {
        float v, lo, hi, expected;
    };
    const Case cases[] = {
        {5.0f, 0.0f, 10.0f, 5.0f},   {-1.0f, 0.0f, 10.0f, 0.0f}, {11.0f, 0.0f, 10.0f, 10.0f},
        {-5.0f, -8.0f, -2.0f, -5.0f}, {0.0f, -8.0f, -2.0f, -2.0f}, {3.0f, 3.0f, 3.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v << " in [" << c.lo << ", " << c.hi << "]");
        EXPECT_EQ(Clamp(c.v, c.lo, c.hi), c.expected);
        // The table holds whole numbers, so the casts lose nothing and one row serves both
        // functions.
        EXPECT_EQ(ClampInt(static_cast<int>(c.v), static_cast<int>(c.lo), static_cast<int>(c.hi)),
                  static_cast<int>(c.expected));
    }
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Clamp01(0.25f), 0.25f);
}

TEST(MathTest, LerpClampsTAndHitsEndpointsExactly) {
    EXPECT_EQ(Lerp(0.1f, 0.7f, 0.0f), 0.1f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, 1.0f), 0.7f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, 2.0f), 0.7f);
    EXPECT_EQ(Lerp(0.1f, 0.7f, -2.0f), 0.1f);
    // Where a + (b - a) rounds away from b, the far end is still hit exactly.
    EXPECT_EQ(Lerp(1.0f, 1e-8f, 1.0f), 1e-8f);
    // Here 1e-8 - 1 rounds to -1, so computing a + (b - a) would give 0 and lose b completely.
    EXPECT_EQ(LerpVec(Vec3(1.0f), Vec3(1e-8f), 1.0f), Vec3(1e-8f));
    // 2 + (4 - 2) * 0.25 is 2.5; with the ends swapped, 4 - 2 * 0.25 is 3.5.
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Lerp(4.0f, 2.0f, 0.25f), 3.5f);
    // Without the clamp, t runs on past the ends: 2 + 2 * 2 is 6, and t = -1 gives 2 - 2 = 0.
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, -1.0f), 0.0f);
}

TEST(MathTest, InverseLerpIsZeroForEmptyRangeAndClamped) {
    // With equal ends the formula would divide by zero. The answer is fixed at 0, even for a value
    // of 10 that lies beyond the range.
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 10.0f), 0.0f);
    EXPECT_FLOAT_EQ(InverseLerp(2.0f, 6.0f, 3.0f), 0.25f);
    // A descending range works as well: (3 - 6) / (2 - 6) is 0.75.
    EXPECT_FLOAT_EQ(InverseLerp(6.0f, 2.0f, 3.0f), 0.75f);
    EXPECT_EQ(InverseLerp(2.0f, 6.0f, 100.0f), 1.0f);
    EXPECT_EQ(InverseLerp(2.0f, 6.0f, -100.0f), 0.0f);
}

TEST(MathTest, MoveTowardsStepsWithoutOvershoot) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The gap of 1 is smaller than the step of 3, so the target itself is returned and exact
    // comparison is right.
    EXPECT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(MoveTowards(-9.0f, -10.0f, 3.0f), -10.0f);
    EXPECT_EQ(MoveTowards(5.0f, 5.0f, 0.0f), 5.0f);
}

TEST(MathTest, SignTreatsZeroAsPositive) {
    EXPECT_EQ(Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero and so counts as positive; reading the sign bit instead
    // would give -1.
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(1e-30f), 1.0f);
    EXPECT_EQ(Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Sign(-7.0f), -1.0f);
}

TEST(MathTest, RepeatAndPingPongWrapNegativeAndLargeValues) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat shifts by whole lengths: -4 + 2 * 3 is 2. PingPong has a period of twice the length:
    // 4 in a period of 6 is on its way back, at 6 - 4 = 2, and 301 with length 100 leaves 101, so
    // 99. At t = 3 the two differ most: Repeat has returned to 0 while PingPong is at its peak.
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f},   {1.0f, 3.0f, 1.0f, 1.0f},     {3.0f, 3.0f, 0.0f, 3.0f},
        {4.0f, 3.0f, 1.0f, 2.0f},   {-1.0f, 3.0f, 2.0f, 1.0f},    {-4.0f, 3.0f, 2.0f, 2.0f},
        {7.5f, 3.0f, 1.5f, 1.5f},   {301.0f, 100.0f, 1.0f, 99.0f}, {-0.5f, 1.0f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t=" << c.t << " length=" << c.length);
        EXPECT_NEAR(Repeat(c.t, c.length), c.repeat, kTol);
        EXPECT_NEAR(PingPong(c.t, c.length), c.pingPong, kTol);
    }
}

TEST(MathTest, RepeatStaysBelowLengthForTinyNegatives) {
    // 1 - 1e-9 rounds to 1 in float, so adding the length to a tiny negative value would land on
    // the excluded upper end.
    const float r = Repeat(-1e-9f, 1.0f);
    EXPECT_GE(r, 0.0f);
    EXPECT_LT(r, 1.0f);
}

// --- Angles ------------------------------------------------------------------

TEST(MathTest, WrapAngle360LandsInHalfOpenRange) {
    struct Case {
        float in, expected;
    };
    // Whole turns are added or taken away: -721 + 3 * 360 is 359, and -3599 + 10 * 360 is 1.
    const Case cases[] = {
        {0.0f, 0.0f},     {359.0f, 359.0f}, {360.0f, 0.0f},   {361.0f, 1.0f},
        {-1.0f, 359.0f},  {-360.0f, 0.0f},  {-721.0f, 359.0f}, {720.5f, 0.5f},
        {1e-3f, 1e-3f},   {-90.0f, 270.0f}, {3600.0f, 0.0f},  {-3599.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.in);
        // Compared directly and not as a wrapped difference, so 359.99 would fail where 0 is
        // expected.
        EXPECT_NEAR(WrapAngle360(c.in), c.expected, kTol);
    }
}

TEST(MathTest, WrapAngle360NeverReturns360) {
    // Values a hair below a whole turn round up to 360 in float arithmetic.
    const float hairs[] = {-1e-6f, -1e-7f, -1e-20f, -std::numeric_limits<float>::denorm_min(),
                           std::nextafter(360.0f, 0.0f) - 360.0f, -360.0f - 1e-5f, 1e9f, -1e9f};
    // nextafter(360, 0) - 360 is about -3.05e-5, one float step at that size. Values under half a
    // step, such as -1e-6, disappear when 360 is added, and the sum is exactly 360.
    for (float a : hairs) {
        SCOPED_TRACE(testing::Message() << "angle " << a);
        const float w = WrapAngle360(a);
        EXPECT_GE(w, 0.0f);
        EXPECT_LT(w, 360.0f);
    }
}

TEST(MathTest, DeltaAngleIsShortestSignedDifference) {
    struct Case {
        float a, b, expected;
    };
    // The result lies above -180 and goes up to and including 180. From 0 to 181 it is 181 - 360 =
    // -179, from -725 to 725 it is 1450 - 4 * 360 = 10, and an exact half turn reads +180
    // whichever way it is asked.
    const Case cases[] = {
        {0.0f, 90.0f, 90.0f},     {90.0f, 0.0f, -90.0f},   {350.0f, 10.0f, 20.0f},
        {10.0f, 350.0f, -20.0f},  {0.0f, 180.0f, 180.0f},  {180.0f, 0.0f, 180.0f},
        {0.0f, -180.0f, 180.0f},  {-90.0f, 90.0f, 180.0f}, {720.0f, 5.0f, 5.0f},
        {-725.0f, 725.0f, 10.0f}, {45.0f, 45.0f, 0.0f},    {0.0f, 181.0f, -179.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.a << " to " << c.b);
        EXPECT_NEAR(DeltaAngle(c.a, c.b), c.expected, kTol);
    }
}

TEST(MathTest, DeltaAngleStaysInsideOpenClosedRangeNearHalfTurn) {
    const float near[] = {180.0f,  -180.0f, 180.00002f, -180.00002f, 179.99998f,
                          -179.99998f, 540.0f, -540.0f};
    // Floats near 180 are about 1.5e-5 apart, so 180.00002 is stored as the next one up and
    // 179.99998 as the next one down. The table thus covers the half turn and its direct
    // neighbours in both signs.
    for (float d : near) {
        SCOPED_TRACE(testing::Message() << "difference " << d);
        const float r = DeltaAngle(0.0f, d);
        EXPECT_GT(r, -180.0f);
        EXPECT_LE(r, 180.0f);
        // The result still names the same direction.
        EXPECT_NEAR(WrapAngle360(r), WrapAngle360(d), 1e-3f);
    }
    // A half turn plus a hair less than float can hold rounds to -180 on the way out.
    const float r = DeltaAngle(-1e-8f, 180.0f);
    EXPECT_GT(r, -180.0f);
    EXPECT_LE(r, 180.0f);
}

TEST(MathTest, LerpAngleAndMoveTowardsAngleTakeTheShortWay) {
    // Halfway along the +20 degrees from 350 to 10 is 360, which names the same direction as 0,
    // hence the wrap before comparing.
    EXPECT_NEAR(WrapAngle360(LerpAngle(350.0f, 10.0f, 0.5f)), 0.0f, kTol);
    EXPECT_NEAR(LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, kTol);
    EXPECT_NEAR(LerpAngle(10.0f, 350.0f, 2.0f), -10.0f, kTol);  // t clamped
    EXPECT_NEAR(LerpAngle(10.0f, 350.0f, -1.0f), 10.0f, kTol);

    // Moves by 5 degrees along the shorter side: up from 350 to 355, and down from 10 to 5.
    EXPECT_NEAR(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, kTol);
    EXPECT_NEAR(MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f, kTol);
    // The gap of 15 is within the step of 30, so the result is the target as given, 10, and not
    // 370.
    EXPECT_EQ(MoveTowardsAngle(355.0f, 10.0f, 30.0f), 10.0f);  // arrives at the target itself
}

// --- SmoothDamp --------------------------------------------------------------

TEST(MathTest, SmoothDampApproachesTargetMonotonicallyAndSettles) {
    struct Case {
        float start, target;
    };
    const Case cases[] = {{0.0f, 10.0f}, {10.0f, 0.0f}, {-3.0f, -100.0f}, {5.0f, 5.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target);
        float x = c.start;
        // SmoothDamp reads and updates this on each call, so it must live across the steps and
        // start at zero for each case.
        float vel = 0.0f;
        const float dt = 1.0f / 60.0f;
        const float smoothTime = 0.5f;
        // Multiplying by the direction turns falling cases into rising ones, so one pair of checks
        // covers both.
        const float dir = c.target > c.start ? 1.0f : -1.0f;
        // 300 steps of 1/60 s make 5 s, or ten smooth times. By the formula in the next test the
        // gap left would be (1 + 20) e^-20, far below the tolerance of one thousandth.
        for (int i = 0; i < 300; ++i) {
            const float next = SmoothDamp(x, c.target, vel, smoothTime, dt);
            ASSERT_GE((next - x) * dir, 0.0f) << "moved backwards at step " << i;
            ASSERT_LE((next - c.target) * dir, 0.0f) << "passed the target at step " << i;
            x = next;
        }
        EXPECT_NEAR(x, c.target, std::fabs(c.target - c.start) * 1e-3f);
    }
}

TEST(MathTest, SmoothDampTimeSetsHowFastTheGapCloses) {
    // A critically damped spring with omega = 2 / smoothTime has
    // (1 + 2) e^-2, about 41 %, of the gap left after one smoothTime and
    // (1 + 10) e^-10, about 0.05 %, after five.
    const float smoothTimes[] = {0.1f, 0.5f, 2.0f};
    for (float smoothTime : smoothTimes) {
        SCOPED_TRACE(testing::Message() << "smoothTime " << smoothTime);
        const int stepsPerSmoothTime = 100;
        // The step scales with smoothTime, so each of the three runs covers the same curve in the
        // same number of steps and can share its limits.
        const float dt = smoothTime / stepsPerSmoothTime;
        float x = 0.0f;
        float vel = 0.0f;
        for (int i = 0; i < stepsPerSmoothTime; ++i) x = SmoothDamp(x, 1.0f, vel, smoothTime, dt);
        EXPECT_NEAR(1.0f - x, 0.406f, 0.02f);
        // Four more smooth times make five in total. The expected remainder of about 0.0005 leaves
        // the limit of 0.002 a margin of four.
        for (int i = 0; i < 4 * stepsPerSmoothTime; ++i) {
            x = SmoothDamp(x, 1.0f, vel, smoothTime, dt);
        }
        EXPECT_LT(1.0f - x, 0.002f);
    }
}

TEST(MathTest, SmoothDampMaxSpeedLimitsTravelPerStep) {
    float x = 0.0f;
    float vel = 0.0f;
    const float dt = 0.002f;
    const float maxSpeed = 4.0f;
    float lastStep = 0.0f;
    // 5000 steps of 0.002 s are 10 s. At a speed of 4 that is at most about 40 units out of 1000,
    // so the limit is still in force at the last step.
    for (int i = 0; i < 5000; ++i) {
        const float next = SmoothDamp(x, 1000.0f, vel, 0.3f, dt, maxSpeed);
        lastStep = next - x;
        // A step may cover 4 * 0.002 = 0.008; the extra tenth of a percent is for rounding in next
        // - x.
        ASSERT_LE(lastStep, maxSpeed * dt * 1.001f) << "step " << i;
        x = next;
    }
    // Far from the target the speed settles at the limit.
    EXPECT_NEAR(lastStep / dt, maxSpeed, maxSpeed * 0.01f);
}

TEST(MathTest, SmoothDampWithZeroDeltaTimeChangesNothing) {
    float vel = 2.5f;
    // With no time passing, both position and velocity must come back to the bit, so there is no
    // tolerance.
    EXPECT_EQ(SmoothDamp(3.0f, 10.0f, vel, 0.5f, 0.0f), 3.0f);
    EXPECT_EQ(vel, 2.5f);
    vel = 0.0f;
    const float out = SmoothDamp(3.0f, 10.0f, vel, 0.0f, 0.0f);  // smoothTime clamped, no 0/0
    EXPECT_EQ(out, 3.0f);
    EXPECT_FALSE(std::isnan(vel));
}

TEST(MathTest, SmoothDampStopsAtTargetWhenIncomingSpeedWouldCarryItPast) {
    struct Case {
        float start, target, velocity;
    };
    const Case cases[] = {{0.0f, 1.0f, 100.0f}, {1.0f, 0.0f, -100.0f}, {-2.0f, -1.9f, 50.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target << " at " << c.velocity);
        float vel = c.velocity;
        // A speed of 100 over 0.1 s would cover up to 10 units where the gap is 1, so the result
        // has to stop on the target exactly.
        EXPECT_EQ(SmoothDamp(c.start, c.target, vel, 0.3f, 0.1f), c.target);
        // The leftover speed must be cleared as well, or the next call would start off by pushing
        // past the target.
        EXPECT_EQ(vel, 0.0f);
    }
}

TEST(MathTest, SmoothDampWithTinySmoothTimeSnapsWithoutOvershoot) {
    float vel = 0.0f;
    const float out = SmoothDamp(0.0f, 5.0f, vel, 0.0f, 1.0f / 30.0f);
    // One step at a smooth time of zero all but arrives, yet must stay on the near side of the
    // target.
    EXPECT_LE(out, 5.0f);
    EXPECT_NEAR(out, 5.0f, 1e-3f);
}

TEST(MathTest, SmoothDampAngleCrossesZeroTheShortWay) {
    float angle = 350.0f;
    float vel = 0.0f;
    for (int i = 0; i < 600; ++i) {
        const float next = SmoothDampAngle(angle, 10.0f, vel, 0.2f, 1.0f / 60.0f);
        // The angle is not wrapped between steps: it climbs from 350 to about 370, so each value
        // can be compared with the one before.
        ASSERT_GE(next, angle) << "turned the long way at step " << i;
        angle = next;
    }
    // Brings the final value near 370 back to 10.
    EXPECT_NEAR(WrapAngle360(angle), 10.0f, 1e-2f);
}

// --- Vectors -----------------------------------------------------------------

TEST(MathTest, NormalizedGivesUnitOrZero) {
    // The large row squares to 1e40, beyond the float maximum of about 3.4e38, so a plain sum of
    // squares would overflow. The row of 1e-3 is short but still has a direction.
    const Vec3 dirs[] = {{3.0f, 4.0f, 0.0f}, {0.0f, 0.0f, -1e-3f}, {1e20f, 1e20f, 1e20f},
                         {-2.0f, 7.0f, 0.5f}};
    for (const Vec3& d : dirs) {
        SCOPED_TRACE(Str(d));
        const Vec3 n = Normalized(d);
        EXPECT_NEAR(glm::length(n), 1.0f, 1e-6f);
        // Unit length alone would also accept a reversed vector; a positive dot product rules that
        // out.
        EXPECT_GT(glm::dot(n, d), 0.0f);
    }
    ExpectVecNear(Normalized(Vec3(3.0f, 4.0f, 0.0f)), Vec3(0.6f, 0.8f, 0.0f), 1e-6f);

    // These count as having no direction. Three components of 5e-6 have length 8.7e-6, and a
    // length equal to kUnitEpsilon is still zero, while 2e-5 further down is normalized.
    const Vec3 tiny[] = {Vec3(0.0f), Vec3(kUnitEpsilon, 0.0f, 0.0f),
                         Vec3(5e-6f, 5e-6f, 5e-6f)};
    for (const Vec3& d : tiny) {
        SCOPED_TRACE(Str(d));
        EXPECT_EQ(Normalized(d), Vec3(0.0f));
    }
    EXPECT_EQ(Normalized(Vec2(0.0f, kUnitEpsilon)), Vec2(0.0f));
    EXPECT_NEAR(Normalized(Vec2(0.0f, 2e-5f)).y, 1.0f, 1e-6f);
    EXPECT_NEAR(Normalized(Vec2(-6.0f, 8.0f)).x, -0.6f, 1e-6f);
}

TEST(MathTest, LengthAndDistanceSurviveHugeComponents) {
    EXPECT_FLOAT_EQ(Length(Vec3(2.0f, 3.0f, 6.0f)), 7.0f);
    // The differences are 2, 3 and 6, and 4 + 9 + 36 = 49, hence 7.
    EXPECT_FLOAT_EQ(Distance(Vec3(1.0f, 1.0f, 1.0f), Vec3(3.0f, 4.0f, 7.0f)), 7.0f);
    EXPECT_FLOAT_EQ(Length(Vec3(3e20f, 4e20f, 0.0f)), 5e20f);  // no overflow on the way
}

TEST(MathTest, LerpVecAndMoveTowardsVecStopAtTarget) {
    const Vec3 a(1.0f, 2.0f, 3.0f);
    const Vec3 b(5.0f, -2.0f, 3.0f);
    EXPECT_EQ(LerpVec(a, b, 1.5f), b);
    EXPECT_EQ(LerpVec(a, b, -0.5f), a);
    // A quarter of the way: 1 + 4 / 4 = 2, 2 - 4 / 4 = 1, and 3 is unchanged.
    ExpectVecNear(LerpVec(a, b, 0.25f), Vec3(2.0f, 1.0f, 3.0f), 1e-6f);

    const Vec3 step = MoveTowardsVec(Vec3(0.0f), Vec3(10.0f, 0.0f, 0.0f), 3.0f);
    ExpectVecNear(step, Vec3(3.0f, 0.0f, 0.0f), 1e-6f);
    EXPECT_EQ(MoveTowardsVec(Vec3(9.0f, 0.0f, 0.0f), Vec3(10.0f, 0.0f, 0.0f), 3.0f),
              Vec3(10.0f, 0.0f, 0.0f));
    // Start and target coincide, so there is no direction to normalize and the point must come
    // back unchanged.
    EXPECT_EQ(MoveTowardsVec(a, a, 0.0f), a);
}

TEST(MathTest, AngleBetweenVectorsIsExactForTinyAnglesAndZeroForZeroVectors) {
    struct Case {
        Vec3 a, b;
        float expected;
    };
    // 1.745329e-5 radians is a thousandth of a degree. Its cosine differs from 1 by about 1.5e-10,
    // which float cannot hold, so an arc cosine of the dot product would read 0. The last row
    // counts as a zero vector and gives 0 where its direction would give 90.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90.0f},
        {{1, 0, 0}, {-1, 0, 0}, 180.0f},
        {{1, 0, 0}, {5, 0, 0}, 0.0f},
        {{1, 1, 0}, {0, 3, 0}, 45.0f},
        {{0, 0, 1}, {0, -1, -1}, 135.0f},
        {{1, 0, 0}, {1, 1.745329e-5f, 0}, 1e-3f},  // small angles stay exact
        {{0, 0, 0}, {1, 0, 0}, 0.0f},
        {{1, 0, 0}, {0, 0, 0}, 0.0f},
        {{1e-6f, 0, 0}, {0, 1, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.a) + " " + Str(c.b));
        // Float steps near 180 are wider than this tolerance, so the rows for 135 and 180 have to
        // come out exactly.
        EXPECT_NEAR(AngleBetween(c.a, c.b), c.expected, 1e-5f);
    }
}

TEST(MathTest, SignedAngleFollowsTheAxis) {
    EXPECT_NEAR(SignedAngle(axis::kForward, axis::kRight, axis::kUp), 90.0f, kTol);
    EXPECT_NEAR(SignedAngle(axis::kRight, axis::kForward, axis::kUp), -90.0f, kTol);
    // Reversing the axis reverses the sign, as if the turn were seen from below.
    EXPECT_NEAR(SignedAngle(axis::kRight, axis::kForward, -axis::kUp), 90.0f, kTol);
    EXPECT_NEAR(SignedAngle(axis::kForward, Vec3(-1, 0, 1), axis::kUp), -45.0f, kTol);
    // A yaw turns forward by the same signed amount about up.
    for (float yaw : {30.0f, -60.0f, 170.0f, -170.0f}) {
        SCOPED_TRACE(yaw);
        const Vec3 f = Rotate(AngleAxis(yaw, axis::kUp), axis::kForward);
        EXPECT_NEAR(SignedAngle(axis::kForward, f, axis::kUp), yaw, 1e-3f);
    }
}

TEST(MathTest, ProjectOnPlaneDropsTheNormalComponent) {
    const Vec3 v(3.0f, -4.0f, 5.0f);
    // The normals have different lengths on purpose: the result must not depend on them being unit
    // vectors.
    const Vec3 normals[] = {{0, 1, 0}, {0, 7, 0}, {1, 1, 1}, {-2, 0.5f, 3}};
    for (const Vec3& n : normals) {
        SCOPED_TRACE(Str(n));
        const Vec3 p = ProjectOnPlane(v, n);
        EXPECT_NEAR(glm::dot(p, n), 0.0f, 1e-4f);
        // What was removed lies along the normal.
        EXPECT_NEAR(glm::length(glm::cross(v - p, n)), 0.0f, 1e-4f);
    }
    ExpectVecNear(ProjectOnPlane(v, Vec3(0, 2, 0)), Vec3(3.0f, 0.0f, 5.0f), 1e-6f);
    // A zero normal describes no plane, so nothing is removed.
    EXPECT_EQ(ProjectOnPlane(v, Vec3(0.0f)), v);
}

// --- Rotations ---------------------------------------------------------------

TEST(MathTest, EulerAnglesFollowTheGameFrame) {
    struct Case {
        const char* name;
        Vec3 euler;
        Vec3 in;
        Vec3 out;
    };
    const float s30 = 0.5f;
    const float c30 = std::sqrt(3.0f) / 2.0f;
    // The vector holds pitch, yaw and roll in degrees, applied in the order roll, pitch, yaw. In
    // the "pitch then yaw" row, forward (0, 0, 1) pitched by 30 becomes (0, -0.5, 0.866), and the
    // yaw of 90 swings the forward part into right: (0.866, -0.5, 0).
    const Case cases[] = {
        {"yaw turns forward into right", {0, 90, 0}, axis::kForward, axis::kRight},
        {"pitch turns forward into down", {90, 0, 0}, axis::kForward, -axis::kUp},
        {"roll turns up into left", {0, 0, 90}, axis::kUp, -axis::kRight},
        {"negative yaw turns forward into left", {0, -90, 0}, axis::kForward, -axis::kRight},
        {"half yaw turns forward back", {0, 180, 0}, axis::kForward, -axis::kForward},
        // Pitch is applied before yaw: the nose dips, then swings right.
        {"pitch then yaw", {30, 90, 0}, axis::kForward, {c30, -s30, 0}},
        // Roll is applied before pitch: up rolls to left, which pitch leaves alone.
        {"roll then pitch", {90, 0, 90}, axis::kUp, -axis::kRight},
        // Roll before yaw: up rolls to left, then yaw turns left into forward.
        {"roll then yaw", {0, 90, 90}, axis::kUp, axis::kForward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectVecNear(Rotate(EulerToQuat(c.euler), c.in), c.out, 1e-5f);
    }
}

TEST(MathTest, AngleAxisTurnsAboutAnyAxisAndIgnoresZeroAxis) {
    ExpectVecNear(Rotate(AngleAxis(90.0f, Vec3(0, 5, 0)), axis::kForward), axis::kRight, 1e-6f);
    // A third of a turn about the diagonal moves each axis onto the next, so right becomes up.
    ExpectVecNear(Rotate(AngleAxis(120.0f, Vec3(1, 1, 1)), axis::kRight), axis::kUp, 1e-6f);
    ExpectVecNear(Rotate(AngleAxis(-90.0f, axis::kForward), axis::kUp), axis::kRight, 1e-6f);
    // An axis too short to have a direction gives the identity itself, so the tolerance is zero.
    ExpectSameRotation(AngleAxis(45.0f, Vec3(0.0f)), IdentityQuat(), 0.0f);
    ExpectSameRotation(AngleAxis(45.0f, Vec3(1e-6f, 0.0f, 0.0f)), IdentityQuat(), 0.0f);
    // 405 degrees is 45 after a full turn, but its quaternion has the opposite sign; comparing
    // rotated axes hides that difference.
    ExpectSameRotation(AngleAxis(405.0f, axis::kUp), AngleAxis(45.0f, axis::kUp), 1e-6f);
}

TEST(MathTest, QuatToEulerReadsBackPlainAngles) {
    struct Case {
        Vec3 in, expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{10, 370, 0}, {10, 10, 0}},
        {{0, 359, 0}, {0, 359, 0}},
        {{0, 0, 270}, {0, 0, 270}},
        {{80, 200, 300}, {80, 200, 300}},
        {{-89, 1, 2}, {271, 1, 2}},
        // A pitch past the vertical reads back as the same pose seen the other way.
        {{180, 0, 0}, {0, 180, 180}},
        {{100, 0, 0}, {80, 180, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.in));
        const Vec3 e = QuatToEuler(EulerToQuat(c.in));
        ExpectInRange360(e);
        for (int i = 0; i < 3; ++i) {
            // The difference is wrapped, so 359.9999 matches an expected 0. The range check above
            // makes sure the value itself is in bounds.
            EXPECT_NEAR(DeltaAngle(e[i], c.expected[i]), 0.0f, 1e-3f) << Str(e);
        }
    }
}

TEST(MathTest, QuatToEulerPutsGimbalTurnIntoYaw) {
    struct Case {
        Vec3 in, expected;
    };
    // Nose straight down: yaw and roll share an axis, and the roll comes off the yaw.
    // Nose straight up: the two add up.
    const Case cases[] = {
        {{90, 30, 20}, {90, 10, 0}},
        {{90, 0, 45}, {90, 315, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
        {{270, 100, 300}, {270, 40, 0}},
        {{89.99f, 30, 20}, {90, 10, 0}},
    };
    // Worked through: 30 - 20 = 10 and 0 - 45 = -45, or 315, looking down; 30 + 20 = 50 and 100 +
    // 300 = 400, or 40, looking up.
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.in));
        const Vec3 e = QuatToEuler(EulerToQuat(c.in));
        ExpectInRange360(e);
        // Exactly zero, because the whole turn about the shared axis has been given to yaw.
        EXPECT_EQ(e.z, 0.0f);
        // Wide enough for the 89.99 row, which is treated as vertical and so may be 0.01 off in
        // pitch.
        EXPECT_NEAR(DeltaAngle(e.x, c.expected.x), 0.0f, 0.02f) << Str(e);
        EXPECT_NEAR(DeltaAngle(e.y, c.expected.y), 0.0f, 0.02f) << Str(e);
    }
}

TEST(MathTest, EulerRoundTripKeepsTheRotation) {
    const float angles[] = {0.0f, 90.0f, 180.0f, 270.0f, 359.0f, -90.0f, -1.0f, 45.0f, 123.4f};
    // Many pitches crowd around 90 and 270, on both sides of the point where the conversion
    // changes to its vertical case.
    const float pitches[] = {0.0f,    90.0f,    180.0f,   270.0f,  359.0f, -90.0f,
                             -45.0f,  89.9f,    89.99f,   89.999f, 90.01f, 90.1f,
                             -89.95f, 269.999f, 270.05f,  1e-4f,   -1e-4f, 179.99f};
    for (float x : pitches) {
        for (float y : angles) {
            for (float z : angles) {
                const Vec3 in(x, y, z);
                SCOPED_TRACE(Str(in));
                const Quat q = EulerToQuat(in);
                const Vec3 e = QuatToEuler(q);
                ExpectInRange360(e);
                const Quat back = EulerToQuat(e);
                // The angles are not compared with the input, because several triples give the
                // same pose; the rebuilt rotation has to match.
                ExpectSameRotation(back, q, 2e-3f);
                // The absolute value accepts a rebuilt quaternion of opposite sign, which is the
                // same rotation.
                EXPECT_GT(std::fabs(glm::dot(back, q)), 1.0f - 1e-5f);
            }
        }
    }
}

TEST(MathTest, QuatToEulerIgnoresSignAndScaleOfQuat) {
    const Quat q = EulerToQuat(Vec3(20, 140, 310));
    const Vec3 e = QuatToEuler(q);
    const Vec3 flipped = QuatToEuler(-q);
    // A length of 3 shows that the conversion cannot rely on being given a unit quaternion.
    const Vec3 scaled = QuatToEuler(q * 3.0f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(DeltaAngle(e[i], flipped[i]), 0.0f, 1e-3f);
        EXPECT_NEAR(DeltaAngle(e[i], scaled[i]), 0.0f, 1e-3f);
    }
}

TEST(MathTest, QuatToEulerNeverReturns360ForTinyNegativeAngles) {
    // Adding 360 to -1e-5 rounds to 360 in float, because half a step there is about 1.5e-5, and
    // the range check would reject that.
    const Vec3 inputs[] = {{-1e-5f, 0, 0}, {0, -1e-5f, 0}, {0, 0, -1e-5f}, {-1e-6f, -1e-6f, -1e-6f}};
    for (const Vec3& in : inputs) {
        SCOPED_TRACE(Str(in));
        ExpectInRange360(QuatToEuler(EulerToQuat(in)));
    }
}

TEST(MathTest, LookRotationPointsForwardExactlyAndLeansUp) {
    const Vec3 forwards[] = {
        {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {3, 4, 5}, {-1, -2, 0.5f}, {0.01f, -1, 0},
    };
    const Vec3 ups[] = {axis::kUp, {1, 1, 0}, {0, 0, 1}};
    for (const Vec3& f : forwards) {
        for (const Vec3& up : ups) {
            // Skips pairs whose directions are within about 0.6 degrees of one line, where up
            // gives no usable lean; the next test covers parallel input.
            if (glm::length(glm::cross(Normalized(f), Normalized(up))) < 0.01f) continue;
            SCOPED_TRACE(Str(f) + " up " + Str(up));
            const Quat q = LookRotation(f, up);
            EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
            // The forwards have different lengths, such as (3, 4, 5), so the target is normalized
            // before comparing.
            ExpectVecNear(Rotate(q, axis::kForward), Normalized(f), 1e-5f);
            const Vec3 u = Rotate(q, axis::kUp);
            const Vec3 r = Rotate(q, axis::kRight);
            // Up leans toward the wish: it lies in the plane of forward and the
            // given up, on the same side as the given up.
            EXPECT_NEAR(glm::dot(r, up), 0.0f, 1e-5f);
            EXPECT_GT(glm::dot(u, up), 0.0f);
            // Right is up x forward, as it is for the identity.
            ExpectVecNear(glm::cross(u, Normalized(f)), r, 1e-5f);
        }
    }
    ExpectSameRotation(LookRotation(axis::kForward), IdentityQuat(), 1e-6f);
    ExpectSameRotation(LookRotation(-axis::kForward), EulerToQuat(Vec3(0, 180, 0)), 1e-6f);
    ExpectSameRotation(LookRotation(axis::kRight), EulerToQuat(Vec3(0, 90, 0)), 1e-6f);
}

TEST(MathTest, LookRotationFallsBackForZeroOrParallelInputs) {
    ExpectSameRotation(LookRotation(Vec3(0.0f)), IdentityQuat(), 0.0f);
    ExpectSameRotation(LookRotation(Vec3(0.0f), Vec3(1, 0, 0)), IdentityQuat(), 0.0f);

    // Forward along up: the shortest turn of (0,0,1) onto it.
    struct Case {
        Vec3 forward, up;
    };
    const Case cases[] = {
        {{0, 1, 0}, axis::kUp},  {{0, -3, 0}, axis::kUp}, {{0, 0, -1}, {0, 0, 1}},
        {{1, 0, 0}, {2, 0, 0}},  {{1, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.forward) + " up " + Str(c.up));
        const Quat q = LookRotation(c.forward, c.up);
        ExpectVecNear(Rotate(q, axis::kForward), Normalized(c.forward), 1e-5f);
        // Reaching the direction is not enough: an extra twist about it would still pass the check
        // above. Equal angles show that the turn is the shortest one.
        EXPECT_NEAR(AngleBetween(q, IdentityQuat()), AngleBetween(axis::kForward, c.forward),
                    1e-3f);
    }
    // Looking straight up from level: a pure pitch, right stays right.
    ExpectVecNear(Rotate(LookRotation(axis::kUp), axis::kRight), axis::kRight, 1e-5f);
}

TEST(MathTest, FromToRotationIsTheShortestTurn) {
    struct Case {
        Vec3 from, to;
    };
    // For opposite vectors any perpendicular axis gives a half turn, so the checks ask for the end
    // point and the angle but not for a certain axis. The last row is almost opposite, where the
    // cross product is very short.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}},  {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 0, 1}, {0, 0, -1}},
        {{1, 0, 0}, {-4, 0, 0}}, {{0, 1, 0}, {0, -1, 0}},   {{1, 1, 1}, {2, 2, 2}},
        {{0, 0, 1}, {1e-4f, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Str(c.from) + " -> " + Str(c.to));
        const Quat q = FromToRotation(c.from, c.to);
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        ExpectVecNear(Rotate(q, Normalized(c.from)), Normalized(c.to), 1e-4f);
        EXPECT_NEAR(AngleBetween(q, IdentityQuat()), AngleBetween(c.from, c.to), 1e-2f);
    }
    // A zero vector has no direction to turn from or to, so the identity is expected exactly.
    ExpectSameRotation(FromToRotation(Vec3(0.0f), axis::kUp), IdentityQuat(), 0.0f);
    ExpectSameRotation(FromToRotation(axis::kUp, Vec3(0.0f)), IdentityQuat(), 0.0f);
}

TEST(MathTest, SlerpClampsAndTakesTheShortWay) {
    const Quat a = IdentityQuat();
    const Quat b = AngleAxis(90.0f, axis::kUp);
    ExpectSameRotation(Slerp(a, b, 0.5f), AngleAxis(45.0f, axis::kUp), 1e-5f);
    ExpectSameRotation(Slerp(a, b, 2.0f), b, 1e-6f);
    ExpectSameRotation(Slerp(a, b, -1.0f), a, 1e-6f);
    // -b is the same pose; the halfway point must still be the 45 degree one,
    // not the long way round.
    ExpectSameRotation(Slerp(a, -b, 0.5f), AngleAxis(45.0f, axis::kUp), 1e-5f);
    // Equal ends have an angle of zero between them, and the usual formula divides by its sine.
    ExpectSameRotation(Slerp(b, b, 0.3f), b, 1e-6f);
}

TEST(MathTest, RotateTowardsStepsByAtMostMaxDegrees) {
    const Quat from = IdentityQuat();
    const Quat to = EulerToQuat(Vec3(0, 100, 0));
    const Quat step = RotateTowards(from, to, 30.0f);
    EXPECT_NEAR(AngleBetween(from, step), 30.0f, 1e-3f);
    // 30 and 70 add up to the full 100 degrees, so the step lies on the direct path and not beside
    // it.
    EXPECT_NEAR(AngleBetween(step, to), 70.0f, 1e-3f);
    // The permitted 150 is more than the 100 that remain, so the turn ends at the target without
    // going past.
    ExpectSameRotation(RotateTowards(from, to, 150.0f), to, 1e-6f);
    ExpectSameRotation(RotateTowards(to, to, 5.0f), to, 0.0f);
}

TEST(MathTest, AngleBetweenQuatsIsSignFreeAndSmallAnglesStayExact) {
    const Quat a = EulerToQuat(Vec3(10, 20, 30));
    struct Case {
        Quat other;
        float expected;
    };
    // A negated quaternion is the same pose, so -a gives 0 and the negated 170 degree turn still
    // reads 170. For 0.01 degrees the dot product rounds to 1 in float, so its arc cosine would
    // give 0, which the tolerance of 0.002 rejects.
    const Case cases[] = {
        {a, 0.0f},
        {-a, 0.0f},
        {a * AngleAxis(90.0f, axis::kRight), 90.0f},
        {AngleAxis(-45.0f, axis::kUp) * a, 45.0f},
        {a * AngleAxis(180.0f, axis::kForward), 180.0f},
        {-(a * AngleAxis(170.0f, axis::kForward)), 170.0f},
        {a * AngleAxis(0.01f, axis::kUp), 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_NEAR(AngleBetween(a, c.other), c.expected, 2e-3f);
    }
}

// --- Noise -------------------------------------------------------------------

TEST(MathTest, PerlinStaysInUnitRangeAndIsDeterministic) {
    // The extremes start at the opposite ends of the range, so the samples pull them apart.
    float lo = 1.0f;
    float hi = 0.0f;
    double sum = 0.0;
    int count = 0;
    // 401 by 401 samples on both sides of zero, with uneven factors so that few points fall on
    // whole coordinates.
    for (int i = -200; i <= 200; ++i) {
        for (int j = -200; j <= 200; ++j) {
            const float x = i * 0.137f;
            const float y = j * 0.091f;
            const float n = PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f) << x << ", " << y;
            ASSERT_LE(n, 1.0f) << x << ", " << y;
            // The same coordinates must give the same value to the bit, so the noise cannot depend
            // on earlier calls.
            ASSERT_EQ(n, PerlinNoise(x, y));
            lo = std::min(lo, n);
            hi = std::max(hi, n);
            sum += n;
            ++count;
        }
    }
    // It really varies, around the middle.
    EXPECT_LT(lo, 0.25f);
    EXPECT_GT(hi, 0.75f);
    EXPECT_NEAR(sum / count, 0.5, 0.05);
}

TEST(MathTest, PerlinIsContinuousAcrossCellsAndWrap) {
    // Gradients have length at most sqrt(2), so the slope is bounded; a jump
    // at a cell edge or at the table wrap would break this bound.
    const float h = 1e-3f;
    // Each run covers 3000 * 0.001 = 3 units, so several whole coordinates are crossed; the one
    // from 255.5 passes 256.
    const float starts[] = {-3.0f, -0.5f, 0.0f, 255.5f, 1000.0f};
    for (float x0 : starts) {
        SCOPED_TRACE(x0);
        for (int i = 0; i < 3000; ++i) {
            const float x = x0 + i * h;
            // y rises along with x, so the path crosses cell edges in both directions.
            const float y = 0.3f + x * 0.7f;
            const float a = PerlinNoise(x, y);
            const float b = PerlinNoise(x + h, y);
            const float c = PerlinNoise(x, y + h);
            // Near 1000 floats are about 6e-5 apart, so a step of 0.001 is only met roughly; the
            // bound of 4 per unit leaves room for that.
            ASSERT_LT(std::fabs(a - b), 4.0f * h) << "x=" << x;
            ASSERT_LT(std::fabs(a - c), 4.0f * h) << "x=" << x;
        }
    }
}

TEST(MathTest, PerlinHasNoCreasesAtCellEdges) {
    // The second difference stays small everywhere, lattice lines included,
    // so the slope never jumps. A linear blend between corners would show
    // creases a hundred times larger along the lattice.
    const float h = 0.01f;
    for (int i = -20; i <= 20; ++i) {
        for (int j = 0; j < 20; ++j) {
            const float y = 0.37f + j * 0.61f;
            // A whole x puts the middle sample on a lattice line with one neighbour in each cell;
            // the scaled value mostly falls inside a cell.
            for (float x : {static_cast<float>(i), i * 0.731f}) {
                const float d2 = PerlinNoise(x + h, y) - 2.0f * PerlinNoise(x, y) +
                                 PerlinNoise(x - h, y);
                // For a smooth curve this difference shrinks with h squared, giving a limit of 10
                // * 0.0001 = 0.001. A jump in slope shrinks only with h, which is a hundred times
                // more here.
                ASSERT_LT(std::fabs(d2), 10.0f * h * h) << "x=" << x << " y=" << y;
                // Swapping the arguments moves h to the second coordinate, so creases across y are
                // found as well.
                const float e2 = PerlinNoise(y, x + h) - 2.0f * PerlinNoise(y, x) +
                                 PerlinNoise(y, x - h);
                ASSERT_LT(std::fabs(e2), 10.0f * h * h) << "x=" << y << " y=" << x;
            }
        }
    }
}

TEST(MathTest, PerlinHandlesExtremeCoordinates) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 2147483648 is one more than a 32-bit int can hold, so a direct conversion of the cell number
    // would be undefined for it and for the larger values.
    const float values[] = {1e30f, -1e30f, 3e38f, -3e38f, 2147483648.0f, inf, -inf, nan};
    for (float v : values) {
        SCOPED_TRACE(v);
        const float n1 = PerlinNoise(v, 0.5f);
        const float n2 = PerlinNoise(0.5f, v);
        // These comparisons are false for NaN, so a NaN result fails as well as one out of range.
        EXPECT_GE(n1, 0.0f);
        EXPECT_LE(n1, 1.0f);
        EXPECT_GE(n2, 0.0f);
        EXPECT_LE(n2, 1.0f);
    }
}

TEST(MathTest, PerlinDiffersWhenAxesSwap) {
    // Swapping x and y must not give the same field.
    int differing = 0;
    for (int i = 0; i < 100; ++i) {
        const float x = 0.37f * i;
        const float y = 1.3f + 0.21f * i;
        if (std::fabs(PerlinNoise(x, y) - PerlinNoise(y, x)) > 1e-3f) ++differing;
    }
    // Two different fields may still agree at single points, so a majority of the 100 samples is
    // asked for and not all of them.
    EXPECT_GT(differing, 50);
}

}  // namespace
}  // namespace engine
