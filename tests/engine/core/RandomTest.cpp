/*
 * Checks the bounds, spread and repeatability of the draws from Random, whose static calls all
 * advance one state that Seed resets. Each test seeds with a fixed number before it draws, so it
 * sees the same stream on each run and its result changes only when the generator or the order of
 * draws does. Where a draw has bounds, ASSERT checks it inside the loop and leaves the test at the
 * first bad value. Evenness is judged after the loop from tallies, with tolerances several
 * standard deviations wide, so a different but uniform stream should pass too.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr int kDraws = 20000;

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
    struct Case {
        float min, max;
    };
    // Bounds may come equal, reversed or far apart. From -3e38 to 3e38 the width is 6e38, more
    // than a float can hold, so computing max - min in float would give infinity. Near 1e6 floats
    // are 0.0625 apart, which leaves only 17 possible results between 1e6 and 1e6 + 1.
    const Case cases[] = {
        {0.0f, 1.0f},     {-5.0f, -2.0f}, {3.0f, 3.0f},       {10.0f, -10.0f},
        {-1e-3f, 1e-3f},  {0.1f, 0.3f},   {-3e38f, 3e38f},    {1e6f, 1e6f + 1.0f},
        {-0.0f, 0.0f},    {7.0f, 6.9f},
    };
    Random::Seed(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        const float lo = std::fmin(c.min, c.max);
        const float hi = std::fmax(c.min, c.max);
        // Each extreme starts at the opposite bound, so the first draw already replaces both or
        // equals them.
        float seenLo = hi;
        float seenHi = lo;
        for (int i = 0; i < kDraws; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seenLo = std::fmin(seenLo, v);
            seenHi = std::fmax(seenHi, v);
        }
        // The draws spread over the whole range, not a corner of it.
        const double width = static_cast<double>(hi) - lo;
        // The slack is 1 % of the width. For {3, 3} it is zero, so every draw must be exactly 3.
        // For 1e6 to 1e6 + 1 it is 0.01, less than the 0.0625 step between floats, so both end
        // values themselves must turn up.
        EXPECT_LE(static_cast<double>(seenLo) - lo, width * 0.01);
        EXPECT_LE(hi - static_cast<double>(seenHi), width * 0.01);
    }
}

TEST(RandomTest, IntRangeExcludesMaxAndHandlesEmptyAndReversed) {
    struct Case {
        int min, max;
        long long expectLo, expectHi;  // inclusive bounds of what may come out
    };
    // The first argument can come out and the second cannot, whichever is larger: Range(0, 10)
    // gives 0 to 9 and Range(10, 0) gives 1 to 10. Equal arguments give that value back. The last
    // two rows span nearly all of int, where max - min no longer fits in an int.
    const Case cases[] = {
        {0, 10, 0, 9},
        {-5, 5, -5, 4},
        {-8, -3, -8, -4},
        {0, 1, 0, 0},
        {3, 3, 3, 3},
        {-7, -7, -7, -7},
        {10, 0, 1, 10},   // reversed: (max, min]
        {-3, -8, -7, -3},
        {1, 0, 1, 1},
        {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
        {INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 1},
        {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
        {INT_MAX, INT_MIN, static_cast<long long>(INT_MIN) + 1, INT_MAX},
    };
    Random::Seed(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        bool sawLo = false;
        bool sawHi = false;
        for (int i = 0; i < kDraws; ++i) {
            const long long v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.expectLo);
            ASSERT_LE(v, c.expectHi);
            sawLo = sawLo || v == c.expectLo;
            sawHi = sawHi || v == c.expectHi;
        }
        // Both ends are expected only of narrow ranges, because 20000 draws would hardly ever hit
        // one given value out of about four billion. The subtraction is in long long, as the
        // widest rows would overflow int.
        if (c.expectHi - c.expectLo < 100) {
            EXPECT_TRUE(sawLo);
            EXPECT_TRUE(sawHi);
        }
    }
}

TEST(RandomTest, IntRangeHitsEveryBucketEvenly) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 10}, {-3, 4}, {6, 0}, {0, 3}, {-20, -1}};
    Random::Seed(13);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Range(" << c.min << ", " << c.max << ")");
        const bool reversed = c.min > c.max;
        // Lowest value that can come out, used as the offset into counts. For {6, 0} it is 1 with
        // 6 buckets, so the values 1 to 6 land at indices 0 to 5.
        const int first = reversed ? c.max + 1 : c.min;
        const int buckets = reversed ? c.min - c.max : c.max - c.min;
        std::vector<int> counts(buckets, 0);
        const int draws = 5000 * buckets;
        for (int i = 0; i < draws; ++i) {
            const int v = Random::Range(c.min, c.max);
            // These two must stay ahead of the increment and must be ASSERT, since a value out of
            // range would otherwise write outside counts.
            ASSERT_GE(v - first, 0);
            ASSERT_LT(v - first, buckets);
            ++counts[v - first];
        }
        for (int b = 0; b < buckets; ++b) {
            SCOPED_TRACE(testing::Message() << "value " << first + b);
            // With 5000 draws expected per value the standard deviation is at most about 69, here
            // for the 19 values of {-20, -1}, so 300 is more than four of them.
            EXPECT_NEAR(counts[b], 5000, 300);
        }
    }
}

TEST(RandomTest, ValueCoversUnitIntervalUniformly) {
    Random::Seed(14);
    int tenths[10] = {};
    double sum = 0.0;
    float lo = 1.0f;
    float hi = 0.0f;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Value may return exactly 1, which would give index 10, so it is counted in the last
        // tenth.
        ++tenths[std::min(9, static_cast<int>(v * 10.0f))];
        sum += v;
        lo = std::fmin(lo, v);
        hi = std::fmax(hi, v);
    }
    EXPECT_NEAR(sum / draws, 0.5, 0.01);
    // About 100 of the 100000 draws should fall in each outer thousandth, so missing one end means
    // the interval is not fully covered.
    EXPECT_LT(lo, 1e-3f);
    EXPECT_GT(hi, 1.0f - 1e-3f);
    for (int t = 0; t < 10; ++t) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(tenths[t], draws / 10, 500);
    }
}

TEST(RandomTest, SeedMakesEveryDrawReproducible) {
    struct Draws {
        uint64_t bits;
        float value, range;
        int integer;
        Vec2 circle;
        Vec3 inside, on;
        // Compares member by member and exactly, with no tolerance for the floats: the same seed
        // has to give identical values.
        bool operator==(const Draws&) const = default;
    };
    // Mixes all kinds of draw in a fixed order. A kind that took its numbers from a source Seed
    // does not reset, or that kept a leftover between calls, would make the two runs with seed 42
    // differ.
    auto draw = [] {
        std::vector<Draws> out;
        for (int i = 0; i < 50; ++i) {
            Draws d;
            d.bits = Random::NextBits();
            d.value = Random::Value();
            d.range = Random::Range(-4.0f, 9.0f);
            d.integer = Random::Range(-100, 100);
            d.circle = Random::InsideUnitCircle();
            d.inside = Random::InsideUnitSphere();
            d.on = Random::OnUnitSphere();
            out.push_back(d);
        }
        return out;
    };
    Random::Seed(42);
    const std::vector<Draws> first = draw();
    Random::Seed(12345);
    const std::vector<Draws> other = draw();
    Random::Seed(42);
    const std::vector<Draws> again = draw();

    EXPECT_TRUE(first == again);
    EXPECT_FALSE(first == other);
}

TEST(RandomTest, NearbySeedsGiveUnrelatedStreams) {
    // Takes in 0 and all ones, since some generators stay stuck or start poorly when such a seed
    // becomes their state unmixed.
    const uint64_t seeds[] = {0, 1, 2, 0xFFFFFFFFFFFFFFFFull};
    std::vector<uint64_t> firsts;
    for (uint64_t s : seeds) {
        Random::Seed(s);
        firsts.push_back(Random::NextBits());
    }
    for (size_t i = 0; i < firsts.size(); ++i) {
        for (size_t j = i + 1; j < firsts.size(); ++j) {
            EXPECT_NE(firsts[i], firsts[j]) << "seeds " << seeds[i] << " and " << seeds[j];
            // Roughly half the bits differ between independent words.
            const int differing = std::popcount(firsts[i] ^ firsts[j]);
            // For independent 64-bit words the count of differing bits has mean 32 and standard
            // deviation 4, so the limits lie five deviations to either side.
            EXPECT_GT(differing, 12);
            EXPECT_LT(differing, 52);
        }
    }
}

TEST(RandomTest, NextBitsSetsAndClearsEveryBit) {
    Random::Seed(15);
    // A bit that is never set leaves a hole in anyOne, and a bit that is never cleared survives in
    // allOnes.
    uint64_t anyOne = 0;
    uint64_t allOnes = ~uint64_t{0};
    int ones = 0;
    const int draws = 1000;
    for (int i = 0; i < draws; ++i) {
        const uint64_t b = Random::NextBits();
        anyOne |= b;
        allOnes &= b;
        ones += std::popcount(b);
    }
    EXPECT_EQ(anyOne, ~uint64_t{0});
    EXPECT_EQ(allOnes, 0u);
    EXPECT_NEAR(ones / static_cast<double>(draws), 32.0, 1.0);
}

TEST(RandomTest, InsideUnitCircleIsUniformOverTheDisc) {
    Random::Seed(16);
    const int draws = 50000;
    int innerHalf = 0;
    int outerX = 0;
    int outerY = 0;
    int quadrants[4] = {};
    Vec2 mean(0.0f);
    for (int i = 0; i < draws; ++i) {
        const Vec2 p = Random::InsideUnitCircle();
        ASSERT_LE(glm::length(p), 1.0f);
        // Tells a uniform disc from one whose radius is drawn evenly: the latter would put half
        // the points in here, not a quarter.
        if (glm::length(p) < 0.5f) ++innerHalf;
        if (std::fabs(p.x) > 0.9f) ++outerX;
        if (std::fabs(p.y) > 0.9f) ++outerY;
        // Bit 0 is set for negative x and bit 1 for negative y, so (-, -) counts in quadrant 3.
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
        mean += p;
    }
    // A disc of half the radius holds a quarter of the area, and each strip
    // |x| > 0.9 or |y| > 0.9 holds 3.74 % of it.
    EXPECT_NEAR(innerHalf / static_cast<double>(draws), 0.25, 0.01);
    EXPECT_NEAR(outerX / static_cast<double>(draws), 0.0374, 0.004);
    EXPECT_NEAR(outerY / static_cast<double>(draws), 0.0374, 0.004);
    for (int q = 0; q < 4; ++q) EXPECT_NEAR(quadrants[q], draws / 4, 400) << "quadrant " << q;
    EXPECT_NEAR(mean.x / draws, 0.0f, 0.01f);
    EXPECT_NEAR(mean.y / draws, 0.0f, 0.01f);
}

TEST(RandomTest, InsideUnitSphereIsUniformOverTheBall) {
    Random::Seed(17);
    const int draws = 50000;
    int innerHalf = 0;
    int octants[8] = {};
    int outer[3] = {};
    for (int i = 0; i < draws; ++i) {
        const Vec3 p = Random::InsideUnitSphere();
        ASSERT_LE(glm::length(p), 1.0f);
        // An evenly drawn radius would put half the points in here, and the square root that suits
        // a disc a quarter. Only a cube root gives the eighth expected below.
        if (glm::length(p) < 0.5f) ++innerHalf;
        for (int a = 0; a < 3; ++a) {
            if (std::fabs(p[a]) > 0.9f) ++outer[a];
        }
        // One bit per negative axis: x adds 1, y adds 2 and z adds 4, so (-, +, -) is octant 5.
        ++octants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0) + (p.z < 0 ? 4 : 0)];
    }
    // A ball of half the radius holds an eighth of the volume, and the two
    // caps beyond 0.9 on any axis hold 1.45 % of it.
    EXPECT_NEAR(innerHalf / static_cast<double>(draws), 0.125, 0.01);
    // A cap of height h = 0.1 holds h²(3 - h) / 4 of the ball, and two of them hold 0.01 * 2.9 / 2
    // = 0.0145. Checking the axes one by one shows up a method that favours one of them.
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(outer[a] / static_cast<double>(draws), 0.0145, 0.002) << "axis " << a;
    }
    for (int o = 0; o < 8; ++o) EXPECT_NEAR(octants[o], draws / 8, 300) << "octant " << o;
}

TEST(RandomTest, OnUnitSphereHasUnitLengthAndCoversTheSurface) {
    Random::Seed(18);
    const int draws = 50000;
    int octants[8] = {};
    int nearPoles[3] = {};
    Vec3 mean(0.0f);
    for (int i = 0; i < draws; ++i) {
        const Vec3 p = Random::OnUnitSphere();
        // Scaling to unit length in float can miss 1 by a few rounding steps of about 1e-7, hence
        // a tolerance and no exact comparison.
        ASSERT_NEAR(glm::length(p), 1.0f, 1e-6f);
        ++octants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0) + (p.z < 0 ? 4 : 0)];
        for (int a = 0; a < 3; ++a) {
            if (std::fabs(p[a]) > 0.8f) ++nearPoles[a];
        }
        mean += p;
    }
    for (int o = 0; o < 8; ++o) EXPECT_NEAR(octants[o], draws / 8, 300) << "octant " << o;
    // On a uniform sphere each coordinate is uniform in [-1, 1].
    for (int a = 0; a < 3; ++a) {
        // The parts beyond 0.8 at both ends make up 0.4 of a width of 2, so 0.2 of the points.
        EXPECT_NEAR(nearPoles[a] / static_cast<double>(draws), 0.2, 0.01) << "axis " << a;
    }
    EXPECT_NEAR(glm::length(mean / static_cast<float>(draws)), 0.0f, 0.02f);
}

}  // namespace
}  // namespace engine
