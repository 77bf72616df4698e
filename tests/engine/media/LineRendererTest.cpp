/*
 * Builds camera-facing strips from a line's points and measures the result. The fixture gives each
 * test a fresh line, on which the test sets points, width curve and multiplier before it reads
 * WidthAt, BuildStrip or WorldPosition. BuildStrip writes two vertices per point into the caller's
 * vector, so point i is found at 2i and 2i + 1.
 */
#include "engine/media/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

class LineRendererTest : public ::testing::Test {
protected:
    SceneHarness h;
    // Must stay below h, because members are initialised in declaration order and this one uses h.
    LineRenderer& line = h.Create("String").AddComponent<LineRenderer>();
};

TEST_F(LineRendererTest, EachPointTakesItsWidthFromItsOwnCurveKey) {
    // The string: one key per point, the width growing with the distance to
    // the camera, times the multiplier.
    line.SetPositionCount(5);
    const CurveKey keys[] = {
        {0.0f, 1.0f}, {0.25f, 2.0f}, {0.5f, 4.0f}, {0.75f, 3.0f}, {1.0f, 0.5f}};
    line.widthCurve.SetKeys(keys);
    line.widthMultiplier = 0.02f;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(line.WidthAt(i), 0.02f * keys[i].value);
    }
    // Fewer keys than points: the points between read the line between keys.
    line.widthCurve = Curve::Line(0.0f, 1.0f, 1.0f, 0.0f);
    // Point 1 of 5 sits at 1/4 of the curve, where the line falling from 1 to 0 reads 0.75.
    EXPECT_FLOAT_EQ(line.WidthAt(1), 0.02f * 0.75f);
}

TEST_F(LineRendererTest, StripTurnsToFaceTheCameraWithThePointsWidth) {
    line.SetPositionCount(3);
    const Vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    line.SetPositions(points);
    line.widthMultiplier = 0.5f;
    const struct {
        const char* where;
        Vec3 eye;
        Vec3 across;  // the strip's side, up to sign
    } cases[] = {
        {"in front", {1, 0, -10}, {0, 1, 0}},
        {"above", {1, 10, 0}, {0, 0, 1}},
        {"in front and above", {1, 5, -5}, Normalized(Vec3(0, 1, 1))},
    };
    std::vector<LineVertex> strip;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        line.BuildStrip(c.eye, strip);
        ASSERT_EQ(strip.size(), 6u);
        for (int i = 0; i < 3; ++i) {
            const Vec3 side = strip[2 * i + 1].position - strip[2 * i].position;
            EXPECT_NEAR(glm::length(side), 0.5f, 1e-5f);
            EXPECT_NEAR(std::fabs(glm::dot(Normalized(side), c.across)), 1.0f, 1e-5f);
            const Vec3 mid = (strip[2 * i + 1].position + strip[2 * i].position) * 0.5f;
            EXPECT_NEAR(glm::distance(mid, points[i]), 0.0f, 1e-6f);
        }
    }
    EXPECT_EQ(strip.front().uv, Vec2(0, 0));
    EXPECT_EQ(strip.back().uv, Vec2(1, 1));
}

TEST_F(LineRendererTest, StripOfAnUnstraightLineKeepsItsWidthAtEveryBend) {
    // A tail that zigzags, seen from behind the flyer.
    const Vec3 points[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}};
    line.SetPositions(points);
    line.widthMultiplier = 0.2f;
    line.startColour = {1, 0, 0, 1};
    line.endColour = {0, 0, 1, 0};
    std::vector<LineVertex> strip;
    line.BuildStrip({1.5f, 0.5f, -20.0f}, strip);
    ASSERT_EQ(strip.size(), 8u);
    for (size_t i = 0; i < 8; i += 2) {
        EXPECT_NEAR(glm::distance(strip[i].position, strip[i + 1].position), 0.2f, 1e-5f);
        // The half width is 0.1 and the end points lie about 1.6 to the side of an eye 20 away, so
        // a side turned square to the view leaves the plane by about 0.1 * 1.6 / 20 = 0.008.
        EXPECT_NEAR(strip[i].position.z, 0.0f, 0.02f);  // flat towards the viewer
    }
    EXPECT_EQ(strip[0].colour, Vec4(1, 0, 0, 1));
    EXPECT_EQ(strip[7].colour, Vec4(0, 0, 1, 0));
    const std::vector<LineVertex>::const_pointer storage = strip.data();
    line.BuildStrip({1.5f, 0.5f, -20.0f}, strip);
    // Rebuilding a strip of the same length has to reuse the vector's memory.
    EXPECT_EQ(strip.data(), storage);
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheObject) {
    line.useWorldSpace = false;
    line.SetPosition(1, {0, 0, 2});
    line.transform().SetPosition({10, 0, 0});
    line.transform().SetEulerAngles({0, 90, 0});
    const Vec3 p = line.WorldPosition(1);
    // The turn of 90 degrees about y takes the local (0, 0, 2) to (2, 0, 0), and the object's
    // position adds 10.
    EXPECT_NEAR(p.x, 12.0f, 1e-5f);
    EXPECT_NEAR(p.z, 0.0f, 1e-5f);
    line.useWorldSpace = true;
    EXPECT_EQ(line.WorldPosition(1), Vec3(0, 0, 2));
}

TEST_F(LineRendererTest, SettingAPointPastTheEndLogsAndChangesNothing) {
    line.SetPositionCount(2);
    LogCapture log;
    line.SetPosition(2, {1, 1, 1});
    line.SetPosition(-1, {1, 1, 1});
    // Valid indices are 0 and 1, so both calls are refused, and each refusal logs its own line.
    EXPECT_EQ(log.Count("has 2 points"), 2);
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(5), Vec3(0.0f));
    std::vector<LineVertex> strip;
    line.SetPositionCount(1);
    line.BuildStrip({0, 0, -1}, strip);
    // A single point has no direction to build a side from, so it gives no vertices.
    EXPECT_TRUE(strip.empty());
}

}  // namespace
}  // namespace engine::test
