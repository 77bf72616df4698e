/*
 * Checks when trigger enters are reported and which shapes count as overlapping. The fixture
 * builds a solid box kite and sphere triggers, each with a component that writes what it hears
 * into one shared list. Overlaps are found in fixed steps, so tests place or move objects, run
 * frames and then read the list. One new overlap adds two lines, one from each side. The last test
 * skips the frames and asks the shapes directly.
 */
#include "engine/media/Collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/Physics.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

// Writes "<object> saw <other object> (<other tag>)" for each trigger enter.
class TriggerLog : public Component {
public:
    // Not owned; must point to a list that lives longer than the component.
    std::vector<std::string>* lines = nullptr;
    std::function<void(Collider&)> onEnter;

private:
    // Lifecycle
    void OnTriggerEnter(Collider& other) override {
        lines->push_back(object().name() + " saw " + other.object().name() + " (" + other.tag() +
                         ")");
        // Called after the line is written, because the handler may destroy the other object and
        // its name could no longer be read.
        if (onEnter) onEnter(other);
    }
};

// Moves its object by `step` every fixed step: a kite flying through.
class Mover : public Component {
public:
    Vec3 step{0.0f};  // metres per fixed step

private:
    // Lifecycle
    void OnFixedStep(const FrameTime&) override { transform().Translate(step, Space::World); }
};

class ColliderTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the scene goes first and its components never
    // hold a pointer to a dead list.
    std::vector<std::string> lines;  // outlives the harness
    SceneHarness h;

    Collider& Kite(Vec3 at) {
        Object& kite = h.Create("Kite");
        kite.SetTag("Player");
        kite.transform().SetPosition(at);
        Collider& c = kite.AddComponent<Collider>();
        // The numbers are full sizes, so the kite reaches 0.5 m to each side. It is left solid;
        // one trigger in a pair is enough for both to be told.
        Collider::MakeBox(c, {1, 1, 0.2f});
        kite.AddComponent<TriggerLog>().lines = &lines;
        return c;
    }
    Collider& Target(Vec3 at, float radius = 1.0f) {
        Object& t = h.Create("Target");
        t.SetTag("Target");
        t.transform().SetPosition(at);
        Collider& c = t.AddComponent<Collider>();
        c.shape = ColliderShape::Sphere;
        c.radius = radius;
        c.isTrigger = true;
        t.AddComponent<TriggerLog>().lines = &lines;
        return c;
    }
};

TEST_F(ColliderTest, VolumeMadeOnTopOfAKiteFiresForBothAtTheNextFixedStep) {
    Kite({0, 10, 0});
    h.RunFrames(3);
    Target({0, 10, 0});
    // Making a volume on top of the kite reports nothing by itself; the enter waits for the next
    // step.
    EXPECT_TRUE(lines.empty());
    h.RunFrame();
    // The whole list is compared, so the order counts too: the target hears first, then the kite.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Target saw Kite (Player)", "Kite saw Target (Target)"}));
    h.RunFrames(10);  // still overlapping: no more enters
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ColliderTest, BothMadeInOneSceneBuildFireAtTheFirstStep) {
    // Both objects appear within one build, so neither was there before the other, and the overlap
    // must still count as new.
    h.Build([&] {
        Kite({0, 0, 0});
        Target({0.5f, 0, 0});
    });
    h.RunFrame();
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ColliderTest, EveryFixedStepIsTestedSoAFastKiteCannotSlipThrough) {
    // A 30 fps frame runs four fixed steps; the kite is inside the thin
    // volume after the second only.
    h.clock().SetFixedDeltaTime(1.0 / 128);
    Collider& kite = Kite({0, 0, 0});
    kite.object().AddComponent<Mover>().step = {1.0f, 0, 0};
    Target({2.0f, 0, 0}, 0.2f);
    // The kite stands at x = 1, 2, 3 and 4 after the four steps. At 1 it reaches 1.5 and the
    // volume starts at 1.8; at 3 it starts at 2.5 and the volume ends at 2.2. A test made once per
    // frame would see only x = 4 and miss it.
    h.RunFrame(4.0 / 128);
    EXPECT_NEAR(kite.transform().position().x, 4.0f, 1e-5f);
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(ColliderTest, LeavingAndComingBackFiresAgain) {
    Collider& kite = Kite({0, 0, 0});
    Target({0, 0, 0});
    h.RunFrame();
    kite.transform().SetPosition({10, 0, 0});
    h.RunFrame();
    // Leaving writes no line, but it must end the pair; otherwise coming back would not count as
    // an enter.
    EXPECT_EQ(lines.size(), 2u);
    kite.transform().SetPosition({0.5f, 0, 0});
    h.RunFrame();
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(ColliderTest, SwitchedOffOrSolidPairsStayQuiet) {
    const struct {
        const char* what;
        bool kiteEnabled, targetActive, targetIsTrigger;
    } cases[] = {
        {"kite collider disabled", false, true, true},
        {"target object inactive", true, false, true},
        {"two solid colliders", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        Collider& kite = Kite({0, 0, 0});
        // The switches are set before any frame runs, so the pair never overlaps in its working
        // state before the quiet check.
        kite.SetEnabled(c.kiteEnabled);
        Collider& target = Target({0, 0, 0});
        target.isTrigger = c.targetIsTrigger;
        target.object().SetActive(c.targetActive);
        h.RunFrames(3);
        EXPECT_TRUE(lines.empty());
        // Switched back on while overlapping: that is an enter.
        kite.SetEnabled(true);
        target.object().SetActive(true);
        target.isTrigger = true;
        h.RunFrame();
        EXPECT_EQ(lines.size(), 2u);
        // Removes the pair at once, so the next case does not find a second kite or target at the
        // same place.
        DestroyImmediate(&kite.object());
        DestroyImmediate(&target.object());
    }
}

TEST_F(ColliderTest, AHandlerMayDestroyTheOtherObjectAtOnce) {
    Kite({0, 0, 0});
    Collider& a = Target({0, 0, 0});
    Target({0.2f, 0, 0});
    // The first target eats the kite at once: the second hears nothing of it.
    a.GetComponent<TriggerLog>()->onEnter = [](Collider& other) {
        DestroyImmediate(&other.object());
    };
    h.RunFrame();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Target saw Kite (Player)");
    // Only lines written by the kite are ruled out. The two targets overlap each other as well, so
    // lines between them are allowed.
    for (const std::string& l : lines) EXPECT_EQ(l.find("Kite saw"), std::string::npos) << l;
    // Further steps check that no remembered pair still leads to the destroyed collider.
    h.RunFrames(2);
    EXPECT_EQ(h.scene().FindObject("Kite"), nullptr);
}

TEST_F(ColliderTest, ShapesOverlapByTheirTurnedAndScaledExtents) {
    // The default sphere has a radius of 0.5 and the default box has sides of 1. Two spheres
    // therefore meet below a distance of 1. Scale (1, 3, 1) makes the radius 1.5, since a sphere
    // takes its largest axis, so it reaches 1.9 along x although x itself is not scaled.
    struct Case {
        const char* what;
        ColliderShape a;
        Vec3 aEuler, aScale;
        ColliderShape b;
        Vec3 bAt;
        bool overlaps;
    };
    const Vec3 none(0.0f), one(1.0f);
    // A box corner at (0.5, 0.5) is 0.57 from a sphere at (0.9, 0.9), more than its radius. Turned
    // by 45 degrees, the corner reaches 0.71 along the axis, enough for a sphere at 1.15. In "only
    // bounds overlap" the upright bounds of the boxes cross, but along the diagonal the turned box
    // ends at 0.5 and the other begins at 0.71, so a test of bounds alone would be wrong.
    const Case cases[] = {
        {"spheres touching",
         ColliderShape::Sphere,
         none,
         one,
         ColliderShape::Sphere,
         {0.99f, 0, 0},
         true},
        {"spheres apart",
         ColliderShape::Sphere,
         none,
         one,
         ColliderShape::Sphere,
         {1.01f, 0, 0},
         false},
        {"scaled sphere reaches",
         ColliderShape::Sphere,
         none,
         {1, 3, 1},
         ColliderShape::Sphere,
         {1.9f, 0, 0},
         true},
        {"box face vs sphere",
         ColliderShape::Box,
         none,
         one,
         ColliderShape::Sphere,
         {0.95f, 0, 0},
         true},
        {"box corner misses sphere",
         ColliderShape::Box,
         none,
         one,
         ColliderShape::Sphere,
         {0.9f, 0.9f, 0},
         false},
        {"turned box corner reaches sphere",
         ColliderShape::Box,
         {0, 0, 45},
         one,
         ColliderShape::Sphere,
         {1.15f, 0, 0},
         true},
        {"boxes side by side",
         ColliderShape::Box,
         none,
         one,
         ColliderShape::Box,
         {1.01f, 0, 0},
         false},
        {"turned box corner in the other box",
         ColliderShape::Box,
         {0, 45, 0},
         one,
         ColliderShape::Box,
         {1.15f, 0, 0},
         true},
        {"turned boxes only bounds overlap",
         ColliderShape::Box,
         {0, 45, 0},
         one,
         ColliderShape::Box,
         {1.0f, 0, 1.0f},
         false},
        {"stretched box reaches",
         ColliderShape::Box,
         none,
         {4, 1, 1},
         ColliderShape::Box,
         {2.4f, 0, 0},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& oa = h.Create("A");
        oa.transform().SetEulerAngles(c.aEuler);
        oa.transform().SetLocalScale(c.aScale);
        Collider& a = oa.AddComponent<Collider>();
        a.shape = c.a;
        Object& ob = h.Create("B");
        ob.transform().SetPosition(c.bAt);
        Collider& b = ob.AddComponent<Collider>();
        b.shape = c.b;
        EXPECT_EQ(a.Overlaps(b), c.overlaps);
        // Asked both ways, because the answer must not depend on which shape is the caller.
        EXPECT_EQ(b.Overlaps(a), c.overlaps);
        DestroyImmediate(&oa);
        DestroyImmediate(&ob);
    }
}

}  // namespace
}  // namespace engine::test
