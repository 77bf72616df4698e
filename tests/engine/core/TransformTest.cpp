/*
 * Checks that world placement follows from local values along the parent chain, and that changes
 * to the hierarchy keep order, placement and active state consistent. The fixture starts with
 * Flyer as a root and Kite as its child, both at their default placement, and the tests move, turn
 * or reparent them. The expected numbers rest on forward being +z and on a yaw of 90 degrees
 * turning it to +x.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/Journal.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    Journal journal;
    // Declared after the journal so that it is torn down first, while probes can still write, and
    // before the two references, whose initializers use it.
    SceneHarness h;
    Object& parent = h.Create("Flyer");
    Object& child = h.Create("Kite", &parent.transform());
};

TEST_F(TransformTest, WorldValuesComeFromTheParentChain) {
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});  // forward turns into right
    parent.transform().SetLocalScale({2, 2, 2});
    child.transform().SetLocalPosition({0, 1, 1});
    // Scale, then rotation, then offset: (0, 1, 1) doubles to (0, 2, 2), the yaw turns that to (2,
    // 2, 0), and the parent's x of 10 gives (12, 2, 0).
    ExpectNear(child.transform().position(), {12, 2, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    ExpectNear(child.transform().lossyScale(), {2, 2, 2});
    Vec3 p{3, -4, 7};
    ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint(p)), p);
    child.transform().SetPosition({0, 0, 0});
    // The same path backwards: the world offset from the parent is (-10, 0, 0), which the undone
    // yaw puts on z, and the scale of 2 halves to -5.
    ExpectNear(child.transform().localPosition(), {0, 0, -5});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementWhenAsked) {
    Object& other = h.Create("Hand");
    other.transform().SetPosition({0, 5, 0});
    other.transform().SetEulerAngles({0, 0, 90});
    child.transform().SetPosition({1, 2, 3});
    Quat rot = child.transform().rotation();
    // With true the local values are recomputed so that the object stays put in the world,
    // although the new parent is moved and rolled.
    child.transform().SetParent(&other.transform(), true);
    ExpectNear(child.transform().position(), {1, 2, 3});
    EXPECT_NEAR(AngleBetween(child.transform().rotation(), rot), 0.0f, 1e-3f);
    child.transform().SetParent(&parent.transform(), false);
    // Flyer has not been moved in this test, so local and world positions under it are the same.
    ExpectNear(child.transform().localPosition(), child.transform().position());
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnAncestor) {
    LogCapture log;
    // Accepting this would close a loop in the parent chain, and a walk up to the root would not
    // end. The call is refused with an error and both links stay as they were.
    parent.transform().SetParent(&child.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &parent.transform());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "own descendant"));
    child.transform().SetParent(&child.transform());
    EXPECT_EQ(child.transform().parent(), &parent.transform());
}

TEST_F(TransformTest, ChildrenKeepSiblingOrderAndFindWalksPaths) {
    Object& tail = h.Create("Tail", &child.transform());
    Object& body = h.Create("Body", &child.transform());
    body.SetActive(false);  // inactive children are still children
    EXPECT_EQ(child.transform().childCount(), 2);
    EXPECT_EQ(child.transform().GetChild(1), &body.transform());
    body.transform().SetAsFirstSibling();
    EXPECT_EQ(body.transform().GetSiblingIndex(), 0);
    EXPECT_EQ(tail.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(child.transform().GetChild(5), nullptr);
    // The path starts below the transform it is called on, so Flyer itself is not part of it.
    EXPECT_EQ(parent.transform().Find("Kite/Tail"), &tail.transform());
    EXPECT_EQ(parent.transform().Find("Kite/Body"), &body.transform());
    EXPECT_EQ(parent.transform().Find("Kite/Missing"), nullptr);
    EXPECT_TRUE(tail.transform().IsChildOf(parent.transform()));
    EXPECT_EQ(&tail.transform().Root(), &parent.transform());
}

TEST_F(TransformTest, RootObjectsHaveASiblingOrderToo) {
    Object& last = h.Create("Last");
    // Flyer is the one root made earlier, since Kite hangs below it; so Last gets index 1.
    EXPECT_EQ(last.transform().GetSiblingIndex(), 1);
    last.transform().SetAsFirstSibling();
    EXPECT_EQ(h.scene().Roots().front(), &last);
    child.transform().SetParent(nullptr);
    // An object that loses its parent joins the roots at the end.
    EXPECT_EQ(h.scene().Roots().back(), &child);
    child.transform().SetParent(&last.transform());
    EXPECT_EQ(h.scene().RootIndexOf(child), -1);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentSwitchesTheObjectOff) {
    AddProbe(child, journal, "kite");
    Object& box = h.Create("Box");
    box.SetActive(false);
    // Kite's own active flag is not touched; it goes off because its new parent is inactive.
    child.transform().SetParent(&box.transform());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(journal.Count("kite.disable"), 1);
    child.transform().SetParent(&parent.transform());
    EXPECT_TRUE(child.activeInHierarchy());
    // The first enable came from adding the probe to an active object, the second from moving back
    // under an active parent.
    EXPECT_EQ(journal.Count("kite.enable"), 2);
}

TEST_F(TransformTest, LookAtTurnsForwardToTheTarget) {
    child.transform().SetPosition({0, 0, 0});
    child.transform().LookAt({0, 10, 10});
    ExpectNear(child.transform().forward(), Normalized(Vec3{0, 1, 1}));
    Quat before = child.transform().rotation();
    child.transform().LookAt(child.transform().position());  // no direction: unchanged
    EXPECT_NEAR(AngleBetween(child.transform().rotation(), before), 0.0f, 1e-3f);
}

TEST_F(TransformTest, RotateAroundMovesAndTurns) {
    child.transform().SetParent(nullptr);
    child.transform().SetPosition({10, 0, 0});
    child.transform().RotateAround({0, 0, 0}, axis::kUp, 90.0f);
    // The yaw that takes +z to +x takes +x to -z, so the object swings from (10, 0, 0) to (0, 0,
    // -10) and its own forward turns along with it.
    ExpectNear(child.transform().position(), {0, 0, -10});
    ExpectNear(child.transform().forward(), {1, 0, 0});
}

}  // namespace
}  // namespace engine::test
