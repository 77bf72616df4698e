/*
 * Checks the camera's mapping between world, screen and clip space against points worked out by
 * hand, and the choice of main camera. World z runs forward, and screen points count pixels from
 * the bottom left with the depth in metres as z. The screen size comes from the shared Input
 * object, so the fixture sets it before each test and puts it back afterwards.
 */
#include "engine/media/Camera.h"

#include <gtest/gtest.h>

#include "engine/media/Input.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

// An 800 x 600 screen and a camera with a 90 degree view: at depth d the
// screen's half height covers d metres and its half width 4/3 d.
class CameraTest : public ::testing::Test {
protected:
    SceneHarness h;
    // Owned by its object in the harness scene; valid for the length of one test.
    Camera* cam = nullptr;

    void SetUp() override {
        // Input is shared by the whole process, so state from earlier tests is cleared first.
        Input::Get().Reset();
        Input::Get().SetScreenSize({800, 600});
        Object& o = h.Create("Main Camera");
        o.SetTag("MainCamera");
        cam = &o.AddComponent<Camera>();
        cam->fieldOfView = 90.0f;
    }
    void TearDown() override { Input::Get().SetScreenSize({1280, 720}); }
};

void ExpectNear(const Vec3& got, const Vec3& want, float tolerance) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(CameraTest, WorldToScreenMatchesHandWorkedPoints) {
    const struct {
        const char* what;
        Vec3 cameraAt, cameraEuler, world, screen;
    } cases[] = {
        {"straight ahead", {0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {400, 300, 10}},
        {"right edge", {0, 0, 0}, {0, 0, 0}, {40.0f / 3, 0, 10}, {800, 300, 10}},
        {"three quarters right", {0, 0, 0}, {0, 0, 0}, {10, 0, 10}, {700, 300, 10}},
        {"half way up", {0, 0, 0}, {0, 0, 0}, {0, 5, 10}, {400, 450, 10}},
        {"bottom left corner", {0, 0, 0}, {0, 0, 0}, {-40.0f / 3, -10, 10}, {0, 0, 10}},
        {"turned right", {5, 0, 0}, {0, 90, 0}, {15, 0, -10}, {700, 300, 10}},
        {"raised and tilted down", {0, 10, -10}, {45, 0, 0}, {0, 0, 0}, {400, 300, 14.142136f}},
        {"behind", {0, 0, 0}, {0, 0, 0}, {0, 0, -4}, {400, 300, -4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cam->transform().SetPosition(c.cameraAt);
        cam->transform().SetEulerAngles(c.cameraEuler);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenPointsGoBackToTheWorldPointsTheyCameFrom) {
    cam->fieldOfView = 60.0f;
    cam->transform().SetPosition({3, 12, -25});
    cam->transform().SetEulerAngles({20, -15, 5});
    const Vec3 points[] = {{0, 0, 0}, {10, 30, 40}, {-8, 2, 5}, {3, 12, 100}};
    for (const Vec3& p : points) {
        SCOPED_TRACE(p.x);
        // Keeps the depth in z, which is what lets ScreenToWorldPoint find one point and not just
        // a line.
        const Vec3 screen = cam->WorldToScreenPoint(p);
        ExpectNear(cam->ScreenToWorldPoint(screen), p, 1e-3f);
        // The ray through the pixel passes through the point.
        const Ray ray = cam->ScreenPointToRay(Vec2(screen));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The point's distance along the ray; with a unit direction, the ray at that distance must
        // meet the point. A positive value means the ray leaves forwards.
        const float along = glm::dot(p - ray.origin, ray.direction);
        EXPECT_NEAR(glm::distance(ray.GetPoint(along), p), 0.0f, 1e-3f);
        EXPECT_GT(along, 0.0f);
    }
}

TEST_F(CameraTest, ProjectionPutsNearAndFarAtTheOpenGLDepthEnds) {
    cam->nearClipPlane = 0.5f;
    cam->farClipPlane = 200.0f;
    cam->transform().SetPosition({1, 2, 3});
    cam->transform().SetEulerAngles({0, 180, 0});  // looking back along -z
    const Mat4 vp = cam->ViewProjectionMatrix();
    // The camera stands at z = 3 facing -z, so the near plane of 0.5 is at 2.5 and the far plane
    // of 200 at -197. After division by w they must give -1 and 1.
    const Vec4 nearPoint = vp * Vec4(1, 2, 2.5f, 1);
    const Vec4 farPoint = vp * Vec4(1, 2, -197, 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-3f);
    // Right of the turned camera is -x in the world: it lands right on screen.
    const Vec4 right = vp * Vec4(0, 2, -7, 1);
    EXPECT_GT(right.x / right.w, 0.0f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabledOne) {
    Camera& ui = h.Create("UI Camera").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), cam);
    // The tag wins only while the camera is enabled; after that the untagged one steps in.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &ui);
    cam->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), cam);
    cam->object().SetActive(false);
    ui.object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, AspectFollowsTheScreenSize) {
    EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);
    Input::Get().SetScreenSize({1280, 720});
    EXPECT_FLOAT_EQ(cam->aspect(), 1280.0f / 720.0f);
    // With a 90 degree view, a point as high as it is deep lies on the top edge, whatever the
    // width.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 10, 10}).y, 720.0f, 1e-3f);
    Input::Get().SetScreenSize({0, 0});  // a minimised window: no division by zero
    EXPECT_TRUE(std::isfinite(cam->aspect()));
}

}  // namespace
}  // namespace engine::test
