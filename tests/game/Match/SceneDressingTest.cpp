// The match scene's dressing: scrolling water, the distance-scaled effect
// and the instanced grass.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/MeshRenderer.h"
#include "game/Match/GrassGPUInstancer.h"
#include "game/Match/OmbakLoopX_MajuMundurY.h"
#include "game/Match/partikel.h"
#include "tests/support/MatchRig.h"

namespace engine::test {
namespace {

using game::GrassGPUInstancer;
using game::OmbakLoopX_MajuMundurY;
using game::partikel;

// --- Water -----------------------------------------------------------------------

class OmbakLoopX_MajuMundurYTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.25;  // exact in binary, so game time is too

    void SetUp() override {
        h.Build([&] {
            water = Material::Make("Water");
            sea = &h.Create("Water").AddComponent<MeshRenderer>(Mesh::Plane(), water);
            ombak = &sea->object().AddComponent<OmbakLoopX_MajuMundurY>();
            // The pond shares the sea's material, so that a scroll written to the shared material
            // instead of a private copy would show up on it.
            pond = &h.Create("Pond").AddComponent<MeshRenderer>(Mesh::Plane(), water);
        });
    }
    // Goes through the renderer rather than the water field: once the component runs, the sea
    // draws with its own copy and water no longer changes.
    Vec2 Offset() const { return sea->sharedMaterial()->mainTextureOffset; }

    SceneHarness h;
    std::shared_ptr<Material> water;
    MeshRenderer* sea = nullptr;
    MeshRenderer* pond = nullptr;
    OmbakLoopX_MajuMundurY* ombak = nullptr;
};

TEST_F(OmbakLoopX_MajuMundurYTest, AtTimeZeroTheWaveIsMidSwingOnItsOwnMaterial) {
    // A time scale of zero lets a frame run while game time stays at 0, which isolates the
    // starting phase. There sin(0) = 0, so y is half of the default reach of 0.05, that is 0.025.
    h.clock().SetTimeScale(0.0);
    h.RunFrame();
    ASSERT_EQ(h.clock().frame().time, 0.0);
    EXPECT_FLOAT_EQ(Offset().x, 0.0f);
    EXPECT_FLOAT_EQ(Offset().y, 0.025f);
    EXPECT_TRUE(sea->hasOwnMaterial());
    EXPECT_EQ(water->mainTextureOffset, Vec2(0.0f));
    EXPECT_EQ(pond->sharedMaterial(), water);
}

TEST_F(OmbakLoopX_MajuMundurYTest, OffsetsFollowTheGameTime) {
    // With the default speeds x is 0.05 times the time, wrapped into 0..1, and y is 0.025 * (sin(2
    // * time) + 1). At 31 s, x is 1.55 and wraps to 0.55; at 20 s it reaches exactly 1 and wraps
    // to 0.
    const struct {
        double time;
        float x, y;
    } cases[] = {
        {2.5, 0.125f, 0.025f * (std::sin(5.0f) + 1.0f)},
        {10.0, 0.5f, 0.025f * (std::sin(20.0f) + 1.0f)},
        {19.75, 0.9875f, 0.025f * (std::sin(39.5f) + 1.0f)},
        {20.0, 0.0f, 0.025f * (std::sin(40.0f) + 1.0f)},  // wrapped from just below 1
        {31.0, 0.55f, 0.025f * (std::sin(62.0f) + 1.0f)},
    };
    // The clock runs on from case to case and is never set back, so the times must be in ascending
    // order and be multiples of kStep.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        while (h.clock().frame().time < c.time) h.RunFrame(kStep);
        ASSERT_DOUBLE_EQ(h.clock().frame().time, c.time);
        EXPECT_NEAR(Offset().x, c.x, 1e-5f);
        EXPECT_NEAR(Offset().y, c.y, 1e-5f);
        EXPECT_GE(Offset().x, 0.0f);
        EXPECT_LT(Offset().x, 1.0f);
    }
}

TEST_F(OmbakLoopX_MajuMundurYTest, SwingStaysBetweenZeroAndItsReach) {
    ombak->speedX = -0.3f;  // scrolling the other way still stays in 0..1
    ombak->kecepatanOmbakY = 3.0f;
    ombak->jarakMajuMundurY = 0.2f;
    // Both start outside the swing of 0 to 0.2, so the first sample replaces them.
    float lo = 1.0f, hi = -1.0f;
    // 120 frames of 1/30 s are 4 s, nearly two swings at speed 3. Each frame advances the phase by
    // 0.1, so some sample lies within 0.05 of each turning point and misses the extreme by about
    // 0.0001, well inside the tolerance below.
    for (int i = 0; i < 120; ++i) {
        h.RunFrame(1.0 / 30.0);
        lo = std::min(lo, Offset().y);
        hi = std::max(hi, Offset().y);
        ASSERT_GE(Offset().x, 0.0f);
        // The bound includes 1 because a tiny negative offset wrapped up by one can round to
        // exactly 1.0 in single precision.
        ASSERT_LE(Offset().x, 1.0f);
    }
    EXPECT_NEAR(lo, 0.0f, 1e-3f);
    EXPECT_NEAR(hi, 0.2f, 1e-3f);
}

TEST_F(OmbakLoopX_MajuMundurYTest, WithoutARendererItLogsAndRuns) {
    LogCapture log;
    h.Build([&] { h.Create("Water").AddComponent<OmbakLoopX_MajuMundurY>(); });
    h.RunFrames(3);
    // Three frames but one line: the missing renderer is reported once, not on every frame. The
    // fixture's sea has a renderer and adds nothing to the count.
    EXPECT_EQ(log.Count("no renderer to scroll"), 1);
}

// --- Effect scale ------------------------------------------------------------------

class partikelTest : public ::testing::Test {
protected:
    SceneHarness h;
};

TEST_F(partikelTest, ScaleIsTheCameraDistanceTimesTheMultiplier) {
    MatchRig rig{h};
    partikel* effect = nullptr;
    h.Build([&] { effect = &h.Create("PartikelGesekan").AddComponent<partikel>(); });
    // Read once before the loop, so the expected scales hold only while the camera stays where it
    // is.
    const Vec3 eye = rig.camera->transform().position();
    // Offsets are chosen for whole distances: (6, 8, 0) is 10 away, times 2 gives 20, and (0, -3,
    // 4) is 5 away, times 0.5 gives 2.5. At the camera itself the scale falls to 0.
    const struct {
        Vec3 offset;
        float multiplier, scale;
    } cases[] = {
        {{0, 0, 10}, 2.0f, 20.0f},
        {{6, 8, 0}, 2.0f, 20.0f},
        {{0, -3, 4}, 0.5f, 2.5f},
        {{0, 0, 0}, 2.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y << "," << c.offset.z);
        effect->scaleMultiplier = c.multiplier;
        effect->transform().SetPosition(eye + c.offset);
        h.RunFrame();
        EXPECT_NEAR(effect->transform().localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(effect->transform().localScale().y, c.scale, 1e-4f);
        EXPECT_NEAR(effect->transform().localScale().z, c.scale, 1e-4f);
    }
}

TEST_F(partikelTest, WithoutAMainCameraTheScaleIsKept) {
    LogCapture log;
    partikel* effect = nullptr;
    h.Build([&] {
        effect = &h.Create("PartikelGesekan").AddComponent<partikel>();
        // A scale other than the usual 1 tells "left alone" apart from "reset to the default". No
        // MatchRig is built here, so the scene has no main camera.
        effect->transform().SetLocalScale(Vec3(3.0f));
    });
    h.RunFrames(3);
    EXPECT_EQ(effect->transform().localScale(), Vec3(3.0f));
    EXPECT_EQ(log.Count("no main camera"), 1);
}

// --- Grass -------------------------------------------------------------------------

class GrassGPUInstancerTest : public ::testing::Test {
protected:
    // May be called several times in one test: each call adds another grass object, and the grass
    // pointer moves to the newest. The frame at the end lets the component lay out its blades
    // before the caller looks at them.
    GrassGPUInstancer& Build(int count, Vec3 at = Vec3(0.0f), Vec2 area = Vec2(50.0f, 50.0f)) {
        h.Build([&] {
            Object& o = h.Create("Grass");
            o.transform().SetPosition(at);
            grass = &o.AddComponent<GrassGPUInstancer>();
            // Taken from the fixture at the time of the call, so a test that wants no mesh must
            // clear blade before calling Build.
            grass->grassMesh = blade;
            grass->grassMaterial = bladeMaterial;
            grass->grassCount = count;
            grass->areaSize = area;
        });
        h.RunFrame();
        return *grass;
    }

    SceneHarness h;
    std::shared_ptr<Mesh> blade = Mesh::Quad(0.3f, 0.5f);
    std::shared_ptr<Material> bladeMaterial = Material::Make("GrassBlade");
    GrassGPUInstancer* grass = nullptr;
};

TEST_F(GrassGPUInstancerTest, BladesLieFlatInTheAreaTurnedByWholeDegreesAndScaled) {
    // The area's second number is the extent along z, so the second case is 10 wide and 80 deep.
    // An area of zero must put its blade exactly on the object.
    const struct {
        int count;
        Vec3 at;
        Vec2 area;
    } cases[] = {
        {1000, {0, 0, 0}, {50, 50}},
        {300, {40, 2.5f, -12}, {10, 80}},
        {1, {0, 0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Build(c.count, c.at, c.area);
        ASSERT_EQ(static_cast<int>(grass->matrices.size()), c.count);
        InstancedMesh* draw = grass->instancer();
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(draw->instanceCount(), c.count);
        EXPECT_TRUE(draw->isActiveAndEnabled());
        EXPECT_EQ(draw->mesh, blade);
        EXPECT_EQ(draw->sharedMaterial(), bladeMaterial);
        for (size_t i = 0; i < grass->matrices.size(); ++i) {
            SCOPED_TRACE(i);
            const Mat4& m = grass->matrices[i];
            EXPECT_EQ(m, draw->matrices()[i]);
            // Matrices are stored by column: column 3 is the position, columns 0 to 2 are the
            // turned and scaled axes.
            const Vec3 pos(m[3]);
            EXPECT_LE(std::fabs(pos.x - c.at.x), c.area.x / 2 + 1e-4f);
            EXPECT_LE(std::fabs(pos.z - c.at.z), c.area.y / 2 + 1e-4f);
            EXPECT_FLOAT_EQ(pos.y, c.at.y);
            // Turning keeps lengths, so the length of an axis column is the blade's scale. The
            // other two columns must match it, as the scale is uniform.
            const float s = glm::length(Vec3(m[1]));
            EXPECT_GE(s, 0.8f - 1e-5f);
            EXPECT_LE(s, 1.2f + 1e-5f);
            EXPECT_NEAR(glm::length(Vec3(m[0])), s, 1e-4f);
            EXPECT_NEAR(glm::length(Vec3(m[2])), s, 1e-4f);
            // A blade tilted by an angle would have s * cos(angle) here, which is less than s.
            EXPECT_NEAR(m[1][1], s, 1e-4f);  // upright: turned about the vertical only
            // Dividing out the scale leaves the unit forward axis, whose x and z give the turn
            // about the vertical. A result such as 359.9999 rounds to 360 and passes, so the seam
            // at a full turn needs no special case.
            const Vec3 forward = Vec3(m[2]) / s;
            const float yaw = WrapAngle360(std::atan2(forward.x, forward.z) * kRad2Deg);
            EXPECT_NEAR(yaw, std::round(yaw), 2e-3f);
        }
    }
}

TEST_F(GrassGPUInstancerTest, BladesSpreadOverTheWholeArea) {
    Build(1000);
    // Starts inside out so that the first blade sets both corners; the y of these two vectors
    // holds the blades' z.
    Vec2 lo(1e9f), hi(-1e9f);
    for (const Mat4& m : grass->matrices) {
        lo = glm::min(lo, Vec2(m[3].x, m[3].z));
        hi = glm::max(hi, Vec2(m[3].x, m[3].z));
    }
    // The default area ends at 25 on each side, so a strip 2 wide, 4% of the width, must hold at
    // least one blade at each edge. With 1000 evenly spread blades the chance of missing one is
    // about 0.96 to the power 1000, practically nothing.
    EXPECT_LT(lo.x, -23.0f);
    EXPECT_LT(lo.y, -23.0f);
    EXPECT_GT(hi.x, 23.0f);
    EXPECT_GT(hi.y, 23.0f);
}

TEST_F(GrassGPUInstancerTest, MoreThanOneDrawCallTakesIsCappedWithALogLine) {
    const struct {
        int count, placed;
        // Exactly 1023 blades still fit and must not warn; 1024 is the first count that is cut.
        bool logged;
    } cases[] = {{1023, 1023, false}, {1024, 1023, true}, {5000, 1023, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Created anew for each case and before Build, so that it catches the warning of this
        // layout and none from an earlier case.
        LogCapture log;
        Build(c.count);
        EXPECT_EQ(static_cast<int>(grass->matrices.size()), c.placed);
        EXPECT_EQ(grass->instancer()->instanceCount(), c.placed);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "one draw call's limit"), c.logged);
        EXPECT_LE(log.Count("one draw call's limit"), 1);
    }
}

TEST_F(GrassGPUInstancerTest, NoBladesDrawNothing) {
    // A negative count is treated like zero: the instancer exists but is switched off, rather than
    // given an empty draw.
    for (int count : {0, -7}) {
        SCOPED_TRACE(count);
        Build(count);
        EXPECT_TRUE(grass->matrices.empty());
        EXPECT_EQ(grass->instancer()->instanceCount(), 0);
        EXPECT_FALSE(grass->instancer()->enabled());
    }
}

TEST_F(GrassGPUInstancerTest, LayoutIsKeptWhenTheObjectMoves) {
    Build(200);
    const std::vector<Mat4> before = grass->matrices;
    // The address of the instancer's array is compared afterwards: equal contents alone would not
    // reveal a layout rebuilt into new storage on the way.
    const Mat4* storage = grass->instancer()->matrices().data();
    grass->transform().SetPosition({100.0f, 5.0f, 100.0f});
    h.RunFrames(10);
    // The matrices hold world positions worked out once, so moving the object leaves the blades
    // where they were.
    EXPECT_EQ(grass->matrices, before);
    EXPECT_EQ(grass->instancer()->matrices().data(), storage);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), grass->instancer()->matrices().begin()));
}

TEST_F(GrassGPUInstancerTest, MissingMeshDrawsNothingAndLogsOnce) {
    LogCapture log;
    // Has to come before Build, which hands the pointer to the component.
    blade = nullptr;
    Build(100);
    h.RunFrames(5);
    EXPECT_FALSE(grass->instancer()->enabled());
    EXPECT_EQ(log.Count("no mesh, nothing drawn"), 1);
    grass->grassMesh = Mesh::Quad();  // arrives late: drawn from then on
    // One further frame is enough, so the mesh is looked at again while running and not only at
    // the start.
    h.RunFrame();
    EXPECT_TRUE(grass->instancer()->enabled());
}

}  // namespace
}  // namespace engine::test
