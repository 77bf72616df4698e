/*
 * Drives coroutine routines on a Runner component through a SceneHarness, frame by frame, and
 * checks when each kind of wait resumes. StartRoutine runs a body up to its first wait, and later
 * frames carry it on. Bodies report through steps and ticks, which the tests compare with the
 * number of frames run, while the world's LiveCount shows whether ended routines were dropped.
 * Invoke and InvokeRepeating, the delayed calls without a coroutine, are checked against the same
 * frames.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

// A component whose routines write what they reach into a list of steps.
class Runner : public Component {
public:
    std::vector<std::string> steps;
    int ticks = 0;
    bool flag = false;

    // The mark is taken by value because the coroutine lives on after the call. A reference would
    // point at a temporary string that is gone by the time the wait ends.
    Routine WaitThenMark(float seconds, std::string mark) {
        steps.push_back("begin");
        co_await WaitSeconds{seconds};
        steps.push_back(mark);
    }
    Routine CountFrames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await WaitFrame{};
            ++ticks;
        }
    }
    Routine Realtime(float seconds) {
        co_await WaitRealtimeSeconds{seconds};
        steps.push_back("real");
    }
    Routine EndOfFrame() {
        co_await WaitEndOfFrame{};
        steps.push_back("eof");
    }
    Routine UntilFlag() {
        // The predicate captures this, not the flag's value, so a later change to flag is seen at
        // the next check.
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("flag");
    }
    Routine Inner() {
        steps.push_back("inner-begin");
        co_await WaitFrame{};
        steps.push_back("inner-end");
    }
    Routine Outer() {
        steps.push_back("outer-begin");
        co_await Inner();
        steps.push_back("outer-end");
    }
    // Ticks before it waits, so the start itself counts one tick and each later frame one more.
    Routine Forever() {
        while (true) {
            ++ticks;
            co_await WaitFrame{};
        }
    }
    // Stopping from inside does not cut the body off at once. It runs on to its next co_await and
    // is not resumed from there.
    Routine StopsItself() {
        ++ticks;
        StopAllRoutines();
        co_await WaitFrame{};
        ++ticks;  // never reached
    }
    // Waits first so that the exception is raised while a frame resumes the routine, not inside
    // StartRoutine.
    Routine Throws() {
        co_await WaitFrame{};
        throw std::runtime_error("broken tuning");
    }

private:
    // Adds an entry on each late callback, which gives the order tests a fixed point within the
    // frame. Exact comparisons of steps have to allow for it.
    void OnLateFrame(const FrameTime&) override { steps.push_back("late"); }
};

class RoutineTest : public ::testing::Test {
protected:
    // The order of these three matters: members are initialised from top to bottom, and each of
    // the later two is made from the one above it.
    SceneHarness h;
    Object& object = h.Create("runner");
    Runner& runner = object.AddComponent<Runner>();

    // Frames until the mark shows, counting the frame that shows it.
    int FramesUntil(const std::string& mark, double dt = 1.0 / 120.0) {
        // The cap turns a mark that never comes into -1 instead of an endless loop. The search
        // covers the whole list, so a mark left from an earlier wait would be found on frame 1.
        for (int i = 1; i <= 1000; ++i) {
            h.RunFrame(dt);
            if (std::find(runner.steps.begin(), runner.steps.end(), mark) != runner.steps.end())
                return i;
        }
        return -1;
    }
};

TEST_F(RoutineTest, StartingRunsUpToTheFirstWait) {
    runner.StartRoutine(runner.WaitThenMark(1.0f, "done"));
    EXPECT_EQ(runner.steps, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, WaitSecondsEndsOnTheFirstFrameAtOrPastTheDelay) {
    struct Case {
        float seconds;
        double dt;
        int frames;
    };
    // At a dt of 1/128, 12 frames make 0.094 s and 13 make 0.102 s, so a wait of 0.1 s takes 13.
    // The float 1.0f / 120.0f is slightly larger than the double 1.0 / 120.0, yet has to end after
    // one frame, which a strict comparison in double would turn into two.
    const Case cases[] = {
        {0.03f, 1.0 / 120.0, 4},  // 0.0333 is the first frame at or past 0.03
        {0.5f, 1.0 / 120.0, 60},
        {1.0f / 120.0f, 1.0 / 120.0, 1},
        {0.0f, 1.0 / 120.0, 1},  // never the frame it began in
        {1.0f, 1.0 / 60.0, 60},
        {0.1f, 1.0 / 128.0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s at dt " << c.dt);
        // Without this, "done" from the previous case would end the count at frame 1.
        runner.steps.clear();
        runner.StartRoutine(runner.WaitThenMark(c.seconds, "done"));
        EXPECT_EQ(FramesUntil("done", c.dt), c.frames);
    }
}

TEST_F(RoutineTest, GameTimeWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    h.clock().SetTimeScale(0.5);
    runner.StartRoutine(runner.WaitThenMark(0.5f, "game"));
    runner.StartRoutine(runner.Realtime(0.5f));
    // At half speed 0.5 s of game time takes 120 frames of 1/120 s, while the realtime wait takes
    // 60. The second count starts anew, so it sees just the remaining 60.
    EXPECT_EQ(FramesUntil("real"), 60);
    EXPECT_EQ(FramesUntil("game"), 60);  // 120 frames in all
    h.clock().SetTimeScale(0.0);
    runner.steps.clear();
    runner.StartRoutine(runner.WaitThenMark(0.01f, "paused"));
    // About 4.2 s of real time pass here, but at scale 0 game time stands still and even 0.01 s
    // never ends.
    h.RunFrames(500);
    EXPECT_EQ(std::count(runner.steps.begin(), runner.steps.end(), "paused"), 0);
}

TEST_F(RoutineTest, WaitFrameResumesOncePerFrame) {
    runner.StartRoutine(runner.CountFrames(5));
    EXPECT_EQ(runner.ticks, 0);
    h.RunFrames(3);
    EXPECT_EQ(runner.ticks, 3);
    h.RunFrames(10);
    // Ten more frames add only the two ticks that were left, as the routine ended after its fifth.
    EXPECT_EQ(runner.ticks, 5);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterTheLateCallbacksOfTheSameFrame) {
    h.RunFrame();
    runner.steps.clear();
    runner.StartRoutine(runner.EndOfFrame());
    h.RunFrame();
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
    runner.StartRoutine(runner.UntilFlag());
    h.RunFrames(3);
    EXPECT_TRUE(runner.steps.empty() || runner.steps.back() != "flag");
    runner.flag = true;
    h.RunFrame();
    // The entry "flag" is in the list but "late" comes after it, so the predicate is checked
    // before the late callbacks of the frame.
    EXPECT_EQ(runner.steps.back(), "late");
    EXPECT_NE(std::find(runner.steps.begin(), runner.steps.end(), "flag"), runner.steps.end());
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToTheEndFirst) {
    runner.StartRoutine(runner.Outer());
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"outer-begin", "inner-begin"}));
    h.RunFrame();
    // The end of Inner resumes Outer within the same frame. Awaiting a routine costs no extra
    // frame of its own.
    EXPECT_EQ(runner.steps, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end",
                                                     "outer-end", "late"}));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    RoutineHandle a = runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.Forever());
    EXPECT_EQ(runner.ticks, 2);
    runner.StopRoutine(a);
    h.RunFrame();
    // Two ticks came from the two starts, and the one routine still running adds the third.
    EXPECT_EQ(runner.ticks, 3);
    runner.StopAllRoutines();
    h.RunFrames(3);
    EXPECT_EQ(runner.ticks, 3);
    EXPECT_EQ(h.world().routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    runner.StartRoutine(runner.StopsItself());
    h.RunFrames(2);
    EXPECT_EQ(runner.ticks, 1);
    EXPECT_EQ(h.world().routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, RoutinesDieWithTheirComponentAndWhenTheObjectIsSwitchedOff) {
    runner.StartRoutine(runner.Forever());
    object.SetActive(false);
    object.SetActive(true);
    h.RunFrames(2);
    // The single tick is from the start. Switching the object on again does not revive the
    // routine.
    EXPECT_EQ(runner.ticks, 1);

    runner.StartRoutine(runner.Forever());
    Destroy(&object);
    h.RunFrame();
    EXPECT_EQ(h.world().routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
    LogCapture log;
    object.SetActive(false);
    RoutineHandle handle = runner.StartRoutine(runner.Forever());
    EXPECT_FALSE(handle);
    // Forever ticks as its first step, so zero shows that the body never began: calling the
    // coroutine only creates it, and StartRoutine is what runs it.
    EXPECT_EQ(runner.ticks, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, AnErrorInsideARoutineIsLoggedAndEndsIt) {
    LogCapture log;
    runner.StartRoutine(runner.Throws());
    h.RunFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken tuning"));
    EXPECT_EQ(h.world().routines().LiveCount(), 0u);
}

TEST_F(RoutineTest, InvokeRunsOnceAfterItsDelayAndCanBeCancelled) {
    int calls = 0;
    runner.Invoke("TutupPopup", 1.5f, [&] { ++calls; });
    EXPECT_TRUE(runner.IsInvoking("TutupPopup"));
    // 1.5 s is 180 frames of 1/120 s, so the call is due on the very next frame after these 179.
    h.RunFrames(179);
    EXPECT_EQ(calls, 0);
    h.RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(runner.IsInvoking("TutupPopup"));

    runner.Invoke("TutupPopup", 0.5f, [&] { ++calls; });
    runner.CancelInvoke("TutupPopup");
    // Runs 1 s, twice the cancelled delay, so a call that was still pending would show.
    h.RunFrames(120);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, InvokeRepeatingKeepsItsRateUntilTheComponentGoes) {
    int calls = 0;
    runner.InvokeRepeating("Tick", 0.25f, 0.25f, [&] { ++calls; });
    h.RunSeconds(1.0);
    // Calls fall at 0.25, 0.5, 0.75 and 1.0 s. The next half second adds those at 1.25 and 1.5 s,
    // although the object is inactive, a state that ends routines.
    EXPECT_EQ(calls, 4);
    object.SetActive(false);  // delayed calls go on while switched off
    h.RunSeconds(0.5);
    EXPECT_EQ(calls, 6);
    Destroy(&runner);
    h.RunSeconds(1.0);
    EXPECT_EQ(calls, 6);
}

TEST_F(RoutineTest, HundredsOfRoutinesPerObjectStayCheap) {
    for (int i = 0; i < 500; ++i) runner.StartRoutine(runner.CountFrames(2));
    EXPECT_EQ(h.world().routines().LiveCount(), 500u);
    h.RunFrames(3);
    // 500 routines with two ticks each. They end on the second frame, so none is live after the
    // third.
    EXPECT_EQ(runner.ticks, 1000);
    EXPECT_EQ(h.world().routines().LiveCount(), 0u);
}

}  // namespace
}  // namespace engine::test
