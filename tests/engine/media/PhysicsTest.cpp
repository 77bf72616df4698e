/*
 * Casts rays at colliders placed in a scene harness and checks which one is hit, where, and with
 * what normal. Box creates an object with a collider, and Ball builds on it by changing the shape.
 * Rays find new or moved colliders at once, while trigger events are counted by running frames,
 * which the scene change test does around two loads.
 */
#include "engine/media/Physics.h"

#include <gtest/gtest.h>

#include "engine/media/Camera.h"
#include "engine/media/Collider.h"
#include "engine/media/Input.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

class Counter : public Component {
public:
    // Points at a number owned by the test, so the total outlasts the scene that holds this
    // component. It must be set before the first trigger event, since it is followed without a
    // check.
    int* enters = nullptr;

private:
    // Lifecycle
    void OnTriggerEnter(Collider&) override { ++*enters; }
};

class PhysicsTest : public ::testing::Test {
protected:
    SceneHarness h;

    Collider& Box(const char* name, Vec3 at, Vec3 size = Vec3(1.0f)) {
        Object& o = h.Create(name);
        o.transform().SetPosition(at);
        Collider& c = o.AddComponent<Collider>();
        Collider::MakeBox(c, size);
        return c;
    }
    Collider& Ball(const char* name, Vec3 at, float radius) {
        Collider& c = Box(name, at);
        c.shape = ColliderShape::Sphere;
        c.radius = radius;
        return c;
    }
};

TEST_F(PhysicsTest, RayHitsTheNearestColliderWithItsSurfacePointAndNormal) {
    Collider& wall = Box("Wall", {0, 0, 10}, {4, 4, 2});
    Collider& ball = Ball("Ball", {0, 0, 5}, 1.0f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, &ball);
    // The ball's centre is at 5 and its radius is 1, so its near side is at 4, in front of the
    // wall.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);

    ball.SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, &wall);
    // With the ball switched off, the ray reaches the wall's near face at 10 - 2 / 2 = 9, which is
    // also why a limit of 8 falls short below.
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);

    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 8.0f));  // too short
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit));       // the other way
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, 1}), hit));       // from inside
}

TEST_F(PhysicsTest, TurnedBoxIsHitOnItsTurnedFace) {
    Collider& crate = Box("Crate", {0, 0, 10}, {2, 2, 2});
    crate.transform().SetEulerAngles({0, 45, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    // Turned by 45 degrees, the box has an edge at sqrt(2) from its centre, so the ray stops at
    // about 8.59.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);  // the edge points at us
    ASSERT_TRUE(Physics::Raycast(Ray({0.5f, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(std::fabs(hit.normal.x), std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(hit.normal.z, -std::sqrt(0.5f), 1e-4f);
}

TEST_F(PhysicsTest, RaySkipsTriggersWhenAskedAndLayersOutsideTheMask) {
    Collider& volume = Ball("Target", {0, 0, 3}, 1.0f);
    volume.isTrigger = true;
    Collider& kite = Box("Kite", {0, 0, 8});
    kite.object().layer = 5;
    RaycastHit hit;
    const Ray ray({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &volume);
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, Physics::kAllLayers, false));
    EXPECT_EQ(hit.collider, &kite);
    // Clearing bit 5 hides the kite and the last argument hides the trigger, so nothing is left to
    // hit.
    EXPECT_FALSE(Physics::Raycast(ray, hit, Physics::kInfinity, ~(1 << 5), false));
    EXPECT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, 1 << 5, false));
}

TEST_F(PhysicsTest, TapOnTheScreenCastsFromTheCameraOntoWhatIsDrawnThere) {
    Input::Get().SetScreenSize({1280, 720});
    Object& eye = h.Create("Main Camera");
    eye.SetTag("MainCamera");
    Camera& cam = eye.AddComponent<Camera>();
    eye.transform().SetPosition({0, 5, -20});
    Collider& kite = Box("Kite", {6, 14, 30}, {2, 2, 0.2f});
    // Goes from world to screen and back to a ray, so the two conversions must agree; the pixel's
    // depth is dropped on the way.
    const Vec3 onScreen = cam.WorldToScreenPoint(kite.WorldCenter());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Camera::Main()->ScreenPointToRay(Vec2(onScreen)), hit));
    EXPECT_EQ(hit.collider, &kite);
    EXPECT_FALSE(Physics::Raycast(cam.ScreenPointToRay({10, 10}), hit));
}

TEST_F(PhysicsTest, TriggersKeepWorkingAfterASceneChange) {
    int enters = 0;
    h.world().RegisterScene(1, "Match", [&](Scene& s) {
        Object& kite = s.CreateObject("Kite");
        kite.AddComponent<Collider>();
        kite.AddComponent<Counter>().enters = &enters;
        // Neither object is moved, so the two colliders overlap from the start.
        Object& target = s.CreateObject("Target");
        target.AddComponent<Collider>().isTrigger = true;
    });
    h.world().LoadScene(1);
    h.RunFrame();  // loads at the end of this frame
    h.RunFrame();
    EXPECT_EQ(enters, 1);
    h.world().LoadScene(1);
    h.RunFrame();
    EXPECT_EQ(Physics::touchingPairs(), 0);  // the old pair went with the old scene
    h.RunFrame();
    // The reloaded scene has new colliders, and their overlap counts as a fresh enter.
    EXPECT_EQ(enters, 2);
}

}  // namespace
}  // namespace engine::test
