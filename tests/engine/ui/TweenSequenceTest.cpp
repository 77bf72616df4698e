/*
 * Builds tween sequences, steps a simulated clock through them and checks values and callbacks at
 * chosen moments. Each test lays out a timeline with appended, joined or inserted parts, then runs
 * a counted number of frames and compares the result with the value worked out for that time. The
 * fixture's object carries the scale being animated, and its log ties each callback to the scale
 * seen at that instant.
 */
#include "engine/ui/tween/TweenSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/tween/Tweens.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

// A power of two, so frame times add up without rounding error and a test can land exactly on a
// boundary: 16 frames are 0.125 s.
constexpr double kStep = 1.0 / 128.0;

class TweenSequenceTest : public ::testing::Test {
protected:
    SceneHarness h;
    Object& hand = h.Create("Hand");
    std::vector<std::string> log;
    float Scale() const { return hand.transform().localScale().x; }
    // Records the scale at the moment of the call, which shows whether the tweens before a
    // callback were already applied.
    void Note(const std::string& what) { log.push_back(what + " at " + FormatNumber(Scale(), "F2")); }
};

TEST_F(TweenSequenceTest, CallbacksRunInTimeOrderOnceTheTweensBeforeThemGotThere) {
    TweenSequence seq = Tweens::Sequence();
    // The timeline: shrink until 0.25 s, "pressed", wait until 0.5, grow until 0.75, "released".
    // The inserted callback goes to 0.125 s and does not move the point where the next append
    // lands.
    seq.Append(Tweens::Scale(hand, 0.5f, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { Note("pressed"); })
        .AppendInterval(0.25f)
        .Append(Tweens::Scale(hand, 1.0f, 0.25f).SetEase(Ease::Linear))
        .InsertCallback(0.125f, [&] { Note("half way"); })
        .AppendCallback([&] { Note("released"); });
    seq.OnComplete([&] { Note("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.75f);
    h.RunFrames(8, kStep);
    EXPECT_TRUE(log.empty());
    h.RunFrames(8, kStep);
    // At 0.125 s the shrink is half done: 1 - 0.5 / 2 = 0.75.
    EXPECT_EQ(log, (std::vector<std::string>{"half way at 0.75"}));
    // One long frame crosses both remaining callbacks: each sees its own moment.
    h.RunFrame(0.3);
    // The clock stands at 0.125 + 0.3 = 0.425 s, past "pressed" at 0.25 and before the second
    // scale starts at 0.5. The callback saw 0.50, the end value of the tween before it.
    EXPECT_EQ(log, (std::vector<std::string>{"half way at 0.75", "pressed at 0.50"}));
    EXPECT_FLOAT_EQ(Scale(), 0.5f);  // waiting in the interval
    // On to 0.925 s, past the end at 0.75: the last callback runs before OnComplete.
    h.RunFrames(64, kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"half way at 0.75", "pressed at 0.50",
                                             "released at 1.00", "done at 1.00"}));
}

TEST_F(TweenSequenceTest, JoinStartsWithTheLastAppendedAndInsertAtItsTime) {
    Object& label = h.Create("Label");
    TweenSequence seq = Tweens::Sequence();
    seq.Append(Tweens::Scale(hand, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Join(Tweens::LocalMove(label, Vec3(10.0f, 0.0f, 0.0f), 0.5f).SetEase(Ease::Linear))
        .Insert(0.75f, Tweens::Scale(label, 3.0f, 0.25f).SetEase(Ease::Linear));
    // The inserted tween sets the length: 0.75 + 0.25, although the appended part ends at 0.5.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    h.RunFrames(32, kStep);
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    EXPECT_FLOAT_EQ(label.transform().localPosition().x, 5.0f);
    h.RunFrames(80, kStep);  // 0.875 s
    // Halfway through the inserted tween, from 1 to 3. The joined move ended at 0.5 s and holds
    // its end value.
    EXPECT_FLOAT_EQ(label.transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(label.transform().localPosition().x, 10.0f);
}

// The tutorial's hand pulse: 0.25 s down to 0.75 (OutQuad), 0.8 s wait,
// 0.2 s back to 1 (InQuad), 0.3 s wait; 1.55 s a round, endlessly.
TEST_F(TweenSequenceTest, EndlessRestartReplaysFromTheStartValuesEveryRound) {
    TweenSequence pulse = Tweens::Sequence();
    pulse.Append(Tweens::Scale(hand, Vec3(0.75f, 0.75f, 1.0f), 0.25f).SetEase(Ease::OutQuad))
        .AppendInterval(0.8f)
        .Append(Tweens::Scale(hand, Vec3(1.0f), 0.2f).SetEase(Ease::InQuad))
        .AppendInterval(0.3f)
        .SetLoops(-1);
    EXPECT_NEAR(pulse.Duration(), 1.55f, 1e-6f);
    h.RunFrames(16, kStep);  // 0.125 s: OutQuad at one half
    const float firstRound = Scale();
    // OutQuad at one half gives 1 - 0.5 * 0.5 = 0.75 of the way, so the scale is 0.8125.
    EXPECT_NEAR(firstRound, 1.0f - 0.25f * 0.75f, 1e-4f);
    h.RunSeconds(1.55, kStep);  // the same moment of round two
    // 1.55 s is not a whole number of frames (198.4), so the moment matches only roughly; the
    // tolerance is wider still after five more rounds.
    EXPECT_NEAR(Scale(), firstRound, 0.01f);
    h.RunSeconds(1.55 * 5, kStep);
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_NEAR(Scale(), firstRound, 0.02f);
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}

// The story carousel's opening: steps at 0, 0.1 and 0.2 s.
TEST_F(TweenSequenceTest, StepCallbacksFireInTheFrameTheirTimeIsReached) {
    std::vector<int> fired;
    TweenSequence steps = Tweens::Sequence();
    for (int i = 1; i <= 3; ++i) {
        // No interval before the first step, which puts it at time 0.
        if (i > 1) steps.AppendInterval(0.1f);
        // i is captured by value because the callback runs after the loop variable is gone.
        steps.AppendCallback([&fired, i] { fired.push_back(i); });
    }
    h.RunFrame(kStep);
    EXPECT_EQ(fired, std::vector<int>{1});  // the first step runs in the first frame
    h.RunFrames(11, kStep);                 // 0.09375 s
    EXPECT_EQ(fired.size(), 1u);
    h.RunFrame(kStep);                      // 0.1015625 s
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    // 33 frames are about 0.258 s, past the last step at 0.2, and with nothing left the sequence
    // ends.
    h.RunFrames(20, kStep);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(steps.IsActive());
}

TEST_F(TweenSequenceTest, KillingACompletingSequenceRunsTheRestInOrderAndNestedTweensGoWithIt) {
    std::vector<int> fired;
    TweenSequence seq = Tweens::Sequence();
    TweenHandle grow = Tweens::Scale(hand, 4.0f, 1.0f);
    seq.AppendCallback([&] { fired.push_back(1); })
        .Append(grow)
        .AppendCallback([&] { fired.push_back(2); })
        .AppendInterval(1.0f)
        .AppendCallback([&] { fired.push_back(3); });
    // Enough for the first callback to run and for the scale to be under way.
    h.RunFrames(8, kStep);
    grow.Kill();  // a nested tween goes with its sequence only
    EXPECT_TRUE(grow.IsActive());
    // Completing jumps to the end: callbacks 2 and 3 run in order, 1 is not repeated, and the
    // scale gets its final 4.
    seq.Kill(true);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(Scale(), 4.0f);
    EXPECT_FALSE(grow.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenSequenceTest, YoyoPlaysTheTimelineBackwards) {
    TweenSequence seq = Tweens::Sequence();
    seq.Append(Tweens::Scale(hand, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(hand, Vec3(0.0f, 8.0f, 0.0f), 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    // Exactly 1 s, the end of the forward pass.
    h.RunFrames(128, kStep);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_FLOAT_EQ(hand.transform().localPosition().y, 8.0f);
    h.RunFrames(32, kStep);  // back through the move
    // 0.25 s back is time 0.75 on the timeline, the middle of the move. The scale is not touched
    // yet.
    EXPECT_FLOAT_EQ(hand.transform().localPosition().y, 4.0f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    h.RunFrames(64, kStep);  // and into the scale
    EXPECT_FLOAT_EQ(hand.transform().localPosition().y, 0.0f);
    // Time 0.25 on the timeline: the move is fully undone and the scale is halfway back.
    EXPECT_FLOAT_EQ(Scale(), 1.5f);
    // 288 frames in total, 2.25 s, which is beyond the two passes of 1 s each.
    h.RunFrames(64, kStep);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace engine::test
