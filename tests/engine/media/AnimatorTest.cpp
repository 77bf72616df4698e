/*
 * Drives an Animator through a scripted scene and checks state, pose, events and log after counted
 * frames. Most tests share the fixture's panel controller: a test attaches it to a new object,
 * sets bools or calls Play, steps the harness clock, then reads the state name and local y. The
 * frame that takes a transition enters the new state at time 0, and the clip starts to move on the
 * next frame, so frame counts here are one entering frame plus the frames of the clip. 1/128 s has
 * an exact binary form, so summed times can be compared exactly.
 */
#include "engine/media/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

// The notice panel: hidden below the screen, it slides up in 0.25 s while
// "isNotif" is true and back down when it turns false. Frames of 1/128 s.
class AnimatorTest : public ::testing::Test {
protected:
    SceneHarness h;
    // One controller can serve several animators, as the pause test does with two.
    std::shared_ptr<AnimatorController> panel = AnimatorController::Make("NotifPanel");
    // Filled only by handlers that Record installs; a test that does not call Record leaves it
    // empty.
    std::vector<std::string> calls;  // "<method>@<state time>"

    void SetUp() override {
        auto hidden = AnimationClip::Make("Hidden", 0.25f);
        // The empty path means the animator's own object; children are named by a path such as
        // "Body/Hand".
        hidden->Animate("", AnimatedProperty::PositionY, Curve::Constant(-100.0f));
        auto show = AnimationClip::Make("Show", 0.25f);
        // The arguments are start time, start value, end time, end value: -100 at 0 s rising to 0
        // at 0.25 s, so -50 at 0.125 s.
        show->Animate("", AnimatedProperty::PositionY, Curve::Line(0.0f, -100.0f, 0.25f, 0.0f));
        auto hide = AnimationClip::Make("Hide", 0.25f);
        hide->Animate("", AnimatedProperty::PositionY, Curve::Line(0.0f, 0.0f, 0.25f, -100.0f));
        // Show has no exit transition, so the panel stays up until the bool turns false. Hide has
        // two ways out: back to Show if the bool turns true during the slide, or on to Hidden once
        // the clip has run.
        panel->AddParameter("isNotif")
            .AddState("Hidden", hidden)
            .AddState("Show", show)
            .AddState("Hide", hide)
            .AddTransition("Hidden", "Show", {{"isNotif", true}})
            .AddTransition("Show", "Hide", {{"isNotif", false}})
            .AddTransition("Hide", "Show", {{"isNotif", true}})
            .AddExitTransition("Hide", "Hidden");
    }

    Animator& Make(const char* name, std::shared_ptr<AnimatorController> c) {
        return h.Create(name).AddComponent<Animator>(std::move(c));
    }
    // The handler keeps references to the fixture and the animator, so both must outlive the
    // frames that fire events. It reads the state time at the moment of the call, which lets a
    // test check when an event came as well as its order.
    void Record(Animator& a, const std::string& method) {
        a.AddEventHandler(method, [this, &a, method](const AnimationEvent&) {
            calls.push_back(method + "@" + std::to_string(a.stateTime()));
        });
    }
    float Y(Animator& a) { return a.transform().localPosition().y; }
};

TEST_F(AnimatorTest, BoolParameterSlidesThePanelInAndOut) {
    Animator& a = Make("NotifPanel", panel);
    EXPECT_EQ(a.currentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(Y(a), -100.0f);  // the first pose is set on switching on
    h.RunFrames(10, 1.0 / 128);
    EXPECT_EQ(a.currentStateName(), "Hidden");

    a.SetBool("isNotif", true);
    // This frame only enters Show. The 16 frames after it bring the state time to 16/128 = 0.125
    // s, half of the 0.25 s clip.
    h.RunFrame(1.0 / 128);
    EXPECT_EQ(a.currentStateName(), "Show");
    h.RunFrames(16, 1.0 / 128);  // half the slide
    EXPECT_FLOAT_EQ(Y(a), -50.0f);
    // 56 frames are 0.4375 s, well past the clip's end, so this shows that a clip that does not
    // loop keeps its last value.
    h.RunFrames(40, 1.0 / 128);
    EXPECT_FLOAT_EQ(Y(a), 0.0f);  // held at the end
    EXPECT_EQ(a.currentStateName(), "Show");

    a.SetBool("isNotif", false);
    h.RunFrame(1.0 / 128);
    EXPECT_EQ(a.currentStateName(), "Hide");
    EXPECT_FALSE(a.GetBool("isNotif"));
    // 32/128 s is exactly 0.25 s, and Hidden is entered in the same frame that reaches it. The y
    // value is -100 at the end of Hide and in Hidden, so the change makes no jump.
    h.RunFrames(32, 1.0 / 128);  // the whole clip: its exit time is reached
    EXPECT_EQ(a.currentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(Y(a), -100.0f);
}

TEST_F(AnimatorTest, ParameterSetLaterInTheFrameCountsInThatFrame) {
    // A button component made after the animator sets the bool in its OnFrame.
    class Button : public Component {
    public:
        Animator* target = nullptr;

    private:
        void OnFrame(const FrameTime&) override { target->SetBool("isNotif", true); }
    };
    Animator& a = Make("NotifPanel", panel);
    h.Create("Button").AddComponent<Button>().target = &a;
    // A single frame must do both: the button sets the bool, and the animator takes the transition
    // afterwards. If the animator chose its state first, it would still be in Hidden here.
    h.RunFrame(1.0 / 128);
    EXPECT_EQ(a.currentStateName(), "Show");
}

TEST_F(AnimatorTest, EventsCallTheirMethodsByNameWhenThePlayheadReachesThem) {
    // The flyer's pull: hands back at 0, the string tugs at 0.25 s, hands
    // forward at the end, then back to idle.
    auto pull = AnimationClip::Make("Tarik", 0.5f);
    // Events sit at both ends of the clip and in the middle, since the first and last moments are
    // the easy ones to miss when the state changes.
    pull->AddEvent(0.0f, "HandsBack").AddEvent(0.25f, "Tug").AddEvent(0.5f, "HandsForward");
    auto flyer = AnimatorController::Make("Flyer");
    flyer->AddParameter("Tarik")
        .AddState("Idle", AnimationClip::Make("Idle", 1.0f, true))
        .AddState("Pull", pull)
        .AddTransition("Idle", "Pull", {{"Tarik", true}})
        .AddExitTransition("Pull", "Idle", 1.0f);
    Animator& a = Make("Flyer", flyer);
    for (const char* m : {"HandsBack", "Tug", "HandsForward"}) Record(a, m);

    a.SetBool("Tarik", true);
    h.RunFrame(1.0 / 128);  // Idle -> Pull
    // The bool is cleared before the pull ends, otherwise Idle would lead straight back to Pull
    // and the final state check would fail.
    a.SetBool("Tarik", false);
    h.RunFrames(80, 1.0 / 128);
    // The event at 0 is called in the first frame that moves the clip, so its state time is 1/128
    // and not 0. The event at 0.5 s must still fire although the exit transition is due in the
    // same frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"HandsBack@" + std::to_string(1.0f / 128),
                                               "Tug@" + std::to_string(0.25f),
                                               "HandsForward@" + std::to_string(0.5f)}));
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsOnEveryLoopEvenInLongFrames) {
    auto spin = AnimationClip::Make("Spin", 0.5f, true);
    spin->AddEvent(0.125f, "Whoosh");
    auto c = AnimatorController::Make("Kite");
    c->AddState("Spin", spin);
    Animator& a = Make("Kite", c);
    Record(a, "Whoosh");
    // One second of a 0.5 s loop meets the event at 0.125 s and at 0.625 s, and ends exactly on a
    // loop boundary.
    h.RunFrames(128, 1.0 / 128);  // two loops
    EXPECT_EQ(calls.size(), 2u);
    // A frame of a quarter second (capped frame length is 1/3 s).
    h.RunFrame(0.25);
    // The first long frame runs from 1.0 to 1.25 s and crosses the event at 1.125 s. The second
    // runs to 1.5 s and crosses none, so the pair adds one call.
    h.RunFrame(0.25);
    EXPECT_EQ(calls.size(), 3u);
    h.RunFrame(0.25);
    h.RunFrame(0.25);
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(AnimatorTest, ClipsMoveChildrenByPathAndKeepUnkeyedAxes) {
    auto wave = AnimationClip::Make("Wave", 1.0f);
    wave->Animate("Body/Hand", AnimatedProperty::EulerZ, Curve::Line(0.0f, 0.0f, 1.0f, 90.0f))
        .Animate("Body", AnimatedProperty::ScaleY, Curve::Constant(2.0f));
    auto c = AnimatorController::Make("Flyer");
    c->AddState("Wave", wave);
    Object& flyer = h.Create("Flyer");
    Object& body = h.Create("Body", &flyer.transform());
    Object& hand = h.Create("Hand", &body.transform());
    hand.transform().SetLocalEulerAngles({30, 0, 0});
    Animator& a = flyer.AddComponent<Animator>();
    // The controller is given after the component was added, unlike in Make, so this also covers
    // an animator that starts without one.
    a.controller = c;
    h.RunFrames(64, 1.0 / 128);
    // 64 frames are 0.5 s, so z is half of 90. The x angle of 30 has no curve and must survive the
    // write to z.
    const Vec3 e = hand.transform().localEulerAngles();
    EXPECT_NEAR(e.x, 30.0f, 1e-3f);
    EXPECT_NEAR(e.z, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(body.transform().localScale().y, 2.0f);
    EXPECT_FLOAT_EQ(body.transform().localScale().x, 1.0f);
}

TEST_F(AnimatorTest, CustomCurvesReachTheirBoundProperty) {
    auto fade = AnimationClip::Make("Fade", 1.0f);
    fade->AnimateCustom("alpha", Curve::Line(0.0f, 1.0f, 1.0f, 0.0f));
    auto c = AnimatorController::Make("Label");
    c->AddState("Fade", fade);
    Animator& a = Make("Label", c);
    // -1 lies outside the curve's range of 0 to 1, so a callback that never ran would be noticed.
    // It holds this local by reference, so frames may run only while the variable is in scope.
    float alpha = -1.0f;
    a.BindProperty("alpha", [&](float v) { alpha = v; });
    // 32 frames are 0.25 s, and the line from 1 to 0 over one second gives 0.75 there.
    h.RunFrames(32, 1.0 / 128);
    EXPECT_FLOAT_EQ(alpha, 0.75f);
}

TEST_F(AnimatorTest, UnscaledAnimatorRunsWhileTheGameIsPaused) {
    Animator& menu = Make("PausePanel", panel);
    menu.unscaledTime = true;
    Animator& world = Make("WorldPanel", panel);
    h.clock().SetTimeScale(0.0);
    menu.SetBool("isNotif", true);
    world.SetBool("isNotif", true);
    // One frame enters Show and 32 play its 0.25 s, so the menu panel arrives exactly at 0.
    h.RunFrames(33, 1.0 / 128);
    EXPECT_FLOAT_EQ(Y(menu), 0.0f);
    EXPECT_FLOAT_EQ(Y(world), -100.0f);  // entered Show, but its time stands still
    EXPECT_EQ(world.currentStateName(), "Show");
}

TEST_F(AnimatorTest, SwitchingOnAgainStartsOverButKeepsTheParameters) {
    Animator& a = Make("NotifPanel", panel);
    a.SetBool("isNotif", true);
    h.RunFrames(40, 1.0 / 128);
    a.object().SetActive(false);
    // The state goes back to the first one while the bool stays true, so the next frame takes
    // Hidden to Show again.
    a.object().SetActive(true);
    EXPECT_EQ(a.currentStateName(), "Hidden");
    EXPECT_TRUE(a.GetBool("isNotif"));
    h.RunFrame(1.0 / 128);
    EXPECT_EQ(a.currentStateName(), "Show");
    // Play picks a state by name, here half way through.
    a.Play("Hide", 0.5f);
    // No frame runs between Play and this read, so Play must set the pose itself. Half of Hide is
    // 0.125 s, where y is -50.
    EXPECT_FLOAT_EQ(Y(a), -50.0f);
}

TEST_F(AnimatorTest, UnknownNamesLogOnceAndChangeNothing) {
    Animator& a = Make("NotifPanel", panel);
    auto noisy = AnimationClip::Make("Noisy", 0.1f, true);
    noisy->AddEvent(0.05f, "NoSuchMethod");
    // The state is added to the controller after the animator was switched on, and Play must still
    // find it.
    a.controller->AddState("Noisy", noisy);
    LogCapture log;
    const struct {
        const char* what;
        std::function<void()> act;
        const char* logged;
    } cases[] = {
        {"parameter", [&] { a.SetBool("isNotification", true); }, "no parameter 'isNotification'"},
        {"state", [&] { a.Play("Shown"); }, "no state 'Shown'"},
        {"event method",
         [&] {
             a.Play("Noisy");
             // 60 frames are about 0.47 s of a 0.1 s loop, so the event comes up several times in
             // each run and would flood the log if each one were reported.
             h.RunFrames(60, 1.0 / 128);
         },
         "'NoSuchMethod'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        c.act();
        // The capture spans all cases, so each expected text must be distinct enough not to match
        // another case's message.
        EXPECT_EQ(log.Count(c.logged), 1);
    }
    EXPECT_FALSE(a.GetBool("isNotification"));
    EXPECT_EQ(a.currentStateName(), "Noisy");
}

}  // namespace
}  // namespace engine::test
