/*
 * Drives a small scene frame by frame and checks which component callbacks run, how often and in
 * what order. Probes write a line of the form label.event into a shared journal, so order and
 * counts can be compared as plain strings. Objects come straight from the harness, or from inside
 * a Build callback when a probe needs its journal and label, or its object must be switched off,
 * before the creation callbacks run. RunFrame then goes through starts, fixed steps, frame, late
 * and the deferred destruction. Tests clear the journal once set-up is done when one frame alone
 * matters.
 */
#include "engine/core/Component.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/Journal.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

class ComponentTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the harness, whose teardown still writes to it
    SceneHarness h;

    // Only the lifecycle lines, without per-frame noise.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& l : journal.lines) {
            // Matching by suffix works for whatever label a probe has: "a.frame" is dropped while
            // "a.start" stays.
            if (l.ends_with(".frame") || l.ends_with(".fixed") || l.ends_with(".late")) continue;
            out.push_back(l);
        }
        return out;
    }
};

TEST_F(ComponentTest, EveryCreationRunsBeforeAnyStartWhenASceneLoads) {
    h.world().RegisterScene(1, "Match", [&](Scene& s) {
        for (const char* name : {"a", "b", "c"}) {
            Object& o = s.CreateObject(name);
            Probe& p = o.AddComponent<Probe>();
            // These fields are set after AddComponent, yet "a.create" still reaches the journal,
            // because a loading scene holds its callbacks back at least until these lines have
            // run.
            p.journal = &journal;
            p.label = name;
        }
    });
    h.world().LoadScene(1);
    h.RunFrame();  // the load happens at the end of this frame
    // Create and enable run as a pair for each object. No start appears yet, since the load came
    // after this frame's start pass.
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable",
                                                  "c.create", "c.enable"}));
    h.RunFrame();
    EXPECT_EQ(Events(), (std::vector<std::string>{"a.create", "a.enable", "b.create", "b.enable",
                                                  "c.create", "c.enable", "a.start", "b.start",
                                                  "c.start"}));
}

TEST_F(ComponentTest, StartRunsOnceBeforeTheFirstFixedStepAndFrame) {
    Object& o = h.Create("kite");
    AddProbe(o, journal, "k");
    h.RunFrames(3);
    // Stops here if lines are missing, because the checks below index the journal directly.
    ASSERT_GE(journal.lines.size(), 4u);
    EXPECT_EQ(journal.lines[0], "k.create");
    EXPECT_EQ(journal.lines[1], "k.enable");
    EXPECT_EQ(journal.lines[2], "k.start");
    EXPECT_EQ(journal.lines[3], "k.fixed");
    EXPECT_EQ(journal.Count("k.start"), 1);
    EXPECT_EQ(journal.Count("k.frame"), 3);
    // Three default frames give exactly three fixed steps, one each; the next test needs a longer
    // frame to get two.
    EXPECT_EQ(journal.Count("k.fixed"), 3);
    EXPECT_EQ(journal.Count("k.late"), 3);
}

TEST_F(ComponentTest, FramePhasesRunFixedThenFrameThenLate) {
    Object& o = h.Create("kite");
    AddProbe(o, journal, "k");
    h.RunFrame();
    // Drops the create, enable and start lines and those of the first frame, leaving the second
    // frame to be compared whole.
    journal.lines.clear();
    h.RunFrame(1.0 / 60.0);  // two fixed steps in one frame
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"k.fixed", "k.fixed", "k.frame", "k.late"}));
}

TEST_F(ComponentTest, InactiveObjectGetsNoCallbacksUntilFirstSwitchedOn) {
    Object* o = nullptr;
    h.Build([&] {
        o = &h.Create("hidden");
        // Switching off inside the Build callback matters: after it, the probe would already have
        // been created on an active object.
        o->SetActive(false);
        Probe& p = o->AddComponent<Probe>();
        p.journal = &journal;
        p.label = "h";
    });
    h.RunFrames(5);
    EXPECT_TRUE(journal.lines.empty());
    o->SetActive(true);
    // No frame has run since SetActive, so create and enable must happen inside that call. Start
    // still waits for the next frame.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"h.create", "h.enable"}));
    h.RunFrame();
    EXPECT_EQ(journal.lines[2], "h.start");
    // Going off and on again adds one disable and a second enable. Create and start belong to the
    // first switch-on and must not repeat.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(journal.Count("h.create"), 1);
    EXPECT_EQ(journal.Count("h.enable"), 2);
    EXPECT_EQ(journal.Count("h.disable"), 1);
    h.RunFrame();
    EXPECT_EQ(journal.Count("h.start"), 1);
}

TEST_F(ComponentTest, ObjectSwitchedOnDuringAnotherStartStartsBeforeItsFirstFrame) {
    Object* late = nullptr;
    h.Build([&] {
        late = &h.Create("late");
        late->SetActive(false);
        Probe& p = late->AddComponent<Probe>();
        p.journal = &journal;
        p.label = "late";
        Object& first = h.Create("first");
        Probe& f = first.AddComponent<Probe>();
        f.journal = &journal;
        f.label = "first";
        // Switches the other object on in the middle of the start pass. It was created before this
        // one, so a single walk in creation order would already have gone past it.
        f.onStart = [&](Probe&) { late->SetActive(true); };
    });
    h.RunFrame();
    int start = journal.IndexOf("late.start");
    int fixed = journal.IndexOf("late.fixed");
    int frame = journal.IndexOf("late.frame");
    // Must hold before the comparisons below mean anything: a start that was not found could
    // otherwise count as earlier than everything.
    ASSERT_GE(start, 0);
    EXPECT_LT(start, journal.IndexOf("first.fixed"));
    EXPECT_LT(start, fixed);
    EXPECT_LT(start, frame);
}

TEST_F(ComponentTest, ChildrenFollowTheirParentsActiveState) {
    Object* parent = nullptr;
    Object* child = nullptr;
    h.Build([&] {
        parent = &h.Create("parent");
        child = &h.Create("child", &parent->transform());
        Probe& p = child->AddComponent<Probe>();
        p.journal = &journal;
        p.label = "c";
    });
    parent->SetActive(false);
    // The child's own flag stays set; just the combined state follows the parent. That is why the
    // child comes back by itself when the parent is switched on again.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // Reported from within the parent's SetActive, before another frame runs.
    EXPECT_EQ(journal.Count("c.disable"), 1);
    h.RunFrame();
    EXPECT_EQ(journal.Count("c.frame"), 0);
    parent->SetActive(true);
    // One enable from the build and one from the parent's return.
    EXPECT_EQ(journal.Count("c.enable"), 2);
}

TEST_F(ComponentTest, DisabledComponentIsSkippedButItsObjectIsNot) {
    Object& o = h.Create("kite");
    Probe& a = AddProbe(o, journal, "a");
    AddProbe(o, journal, "b");
    h.RunFrame();
    a.SetEnabled(false);
    journal.lines.clear();
    h.RunFrame();
    EXPECT_EQ(journal.Count("a.frame"), 0);
    EXPECT_EQ(journal.Count("b.frame"), 1);
    a.SetEnabled(true);
    h.RunFrame();
    // Counts cover what came after the clear: the re-enable is there, but start ran in the first
    // frame and is not run again.
    EXPECT_EQ(journal.Count("a.enable"), 1);
    EXPECT_EQ(journal.Count("a.start"), 0);
    EXPECT_EQ(journal.Count("a.frame"), 1);
}

TEST_F(ComponentTest, ComponentAddedToALiveObjectIsCreatedAtOnce) {
    Object& o = h.Create("kite");
    h.RunFrame();
    Probe& p = o.AddComponent<Probe>();
    // On a live object the component is already active when AddComponent returns. Its create and
    // enable ran before the journal was attached, so "p.start" is the first line recorded.
    EXPECT_TRUE(p.isActiveAndEnabled());
    p.journal = &journal;
    p.label = "p";
    h.RunFrame();
    EXPECT_EQ(journal.lines.front(), "p.start");
}

TEST_F(ComponentTest, CallbacksFollowCreationOrder) {
    // Deliberately unsorted, so ordering by name would fail the test.
    std::vector<std::string> labels = {"z", "m", "a", "q"};
    h.Build([&] {
        for (const auto& l : labels) AddProbe(h.Create(l), journal, l);
    });
    h.RunFrame();
    std::vector<std::string> frames = journal.Matching(".frame");
    ASSERT_EQ(frames.size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(frames[i], labels[i] + ".frame");
}

TEST_F(ComponentTest, DestroyIsDeferredToTheEndOfTheFrame) {
    Object& a = h.Create("a");
    Object& b = h.Create("b");
    Probe& pa = AddProbe(a, journal, "a");
    AddProbe(b, journal, "b");
    // A Ref can be asked after the object is gone, whereas the plain reference b must not be used
    // once the frame has ended.
    Ref<Object> refB = &b;
    h.RunFrame();
    // Object a was created first, so this runs before b's own frame callback and shows that b
    // still completes the frame.
    pa.onFrame = [&](Probe&) { Destroy(refB.Get()); };
    journal.lines.clear();
    h.RunFrame();
    // b still had its frame and late callbacks, then went away.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.fixed", "b.fixed", "a.frame", "b.frame",
                                                      "a.late", "b.late", "b.disable",
                                                      "b.destroy"}));
    EXPECT_FALSE(refB);
    EXPECT_EQ(h.scene().FindObject("b"), nullptr);
}

TEST_F(ComponentTest, DestroyTakesChildrenAndTheirComponents) {
    Object& parent = h.Create("parent");
    Object& child = h.Create("child", &parent.transform());
    Probe& pc = AddProbe(child, journal, "child");
    Ref<Probe> refChild = &pc;
    Ref<Object> refChildObject = &child;
    // Comparing with an earlier count keeps the test independent of whatever else the scene holds;
    // parent and child account for the drop of two.
    size_t before = h.scene().ObjectCount();
    Destroy(&parent);
    EXPECT_TRUE(refChild);  // still there until the frame ends
    h.RunFrame();
    EXPECT_FALSE(refChild);
    EXPECT_FALSE(refChildObject);
    EXPECT_EQ(h.scene().ObjectCount(), before - 2);
    EXPECT_EQ(journal.Count("child.destroy"), 1);
}

TEST_F(ComponentTest, DestroyingOneComponentKeepsItsObject) {
    Object& o = h.Create("kite");
    Probe& a = AddProbe(o, journal, "a");
    AddProbe(o, journal, "b");
    Ref<Probe> refA = &a;
    Destroy(&a);
    Destroy(&a);  // twice is harmless
    h.RunFrame();
    EXPECT_FALSE(refA);
    EXPECT_EQ(journal.Count("a.destroy"), 1);
    // The object survives with its other probe, so the lookup now finds "b" where "a" came first.
    EXPECT_EQ(o.GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(o.GetComponent<Probe>()->label, "b");
}

TEST_F(ComponentTest, ImmediateDestroyDuringIterationSkipsTheDestroyed) {
    Object& a = h.Create("a");
    Object& b = h.Create("b");
    Object& c = h.Create("c");
    Probe& pa = AddProbe(a, journal, "a");
    AddProbe(b, journal, "b");
    AddProbe(c, journal, "c");
    h.RunFrame();
    pa.onFrame = [&](Probe& self) {
        // b stands between a and c, so it vanishes while the frame pass is under way. The pass has
        // to leave it out and still reach c.
        if (Object* target = h.scene().FindObject("b")) DestroyImmediate(target);
        self.onFrame = nullptr;
    };
    journal.lines.clear();
    h.RunFrame();
    // Unlike the deferred Destroy, the immediate one costs b its frame callback in the same frame.
    EXPECT_EQ(journal.Count("b.frame"), 0);
    EXPECT_EQ(journal.Count("c.frame"), 1);
    EXPECT_EQ(journal.Count("b.destroy"), 1);
}

TEST_F(ComponentTest, NeverCreatedComponentGetsNoDestroyCallback) {
    Object* o = nullptr;
    h.Build([&] {
        o = &h.Create("hidden");
        o->SetActive(false);
        Probe& p = o->AddComponent<Probe>();
        p.journal = &journal;
        p.label = "h";
    });
    // The probe never had its create callback, so its destruction must pass without disable or
    // destroy lines as well.
    Destroy(o);
    h.RunFrame();
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(ComponentTest, ObjectsMadeDuringDestroyCallbacksAreKeptSafely) {
    Object& o = h.Create("spawner");
    Probe& p = AddProbe(o, journal, "s");
    // Adds an object to the scene while destruction is in progress; the newcomer must not be lost
    // with the spawner.
    p.onDestroy = [&](Probe&) { h.Create("debris"); };
    Destroy(&o);
    h.RunFrame();
    EXPECT_NE(h.scene().FindObject("debris"), nullptr);
}

TEST_F(ComponentTest, LookupsSeeOnlyActiveObjects) {
    Object* parent = nullptr;
    Object* child = nullptr;
    Object* hidden = nullptr;
    h.Build([&] {
        parent = &h.Create("parent");
        child = &h.Create("child", &parent->transform());
        AddProbe(*child, journal, "child");
        hidden = &h.Create("hidden");
        AddProbe(*hidden, journal, "hidden");
        hidden->SetActive(false);
    });
    // GetComponent looks at the object itself and does not descend to the child that holds the
    // probe.
    EXPECT_EQ(parent->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(parent->GetComponentInChildren<Probe>()->label, "child");
    // The search upwards begins with the object itself, which is how the child finds its own
    // probe.
    EXPECT_EQ(child->GetComponentInParent<Probe>()->label, "child");
    EXPECT_EQ(h.scene().FindObject("hidden"), nullptr);
    EXPECT_EQ(h.scene().FindObject("parent/child"), child);
    EXPECT_EQ(h.scene().FindAll<Probe>().size(), 1u);
    EXPECT_EQ(h.scene().FindFirst<Probe>()->label, "child");
    child->SetActive(false);
    EXPECT_EQ(parent->GetComponentInChildren<Probe>(), nullptr);
    // Passing true includes inactive objects, so the probe that the line above could not find
    // turns up again.
    EXPECT_NE(parent->GetComponentInChildren<Probe>(true), nullptr);
}

}  // namespace
}  // namespace engine::test
