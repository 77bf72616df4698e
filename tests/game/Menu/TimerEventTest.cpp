/*
 * Checks the countdown text of an event badge against a clock that the test sets by hand. The
 * fixture installs a LocalClock source that returns its member now, so assigning now and running a
 * frame is enough to move time. Build makes a fresh world with one label and one timer for a given
 * end date. The tests then compare the label after each frame, and the log where the date is
 * unreadable.
 */
#include "game/Menu/TimerEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "game/Economy/LocalClock.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {
namespace {

using game::LocalClock;
using game::LocalDateTime;

// An event badge counting down to an authored end, on a clock the test moves.
class TimerEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        now = LocalDateTime::FromParts(2027, 3, 1, 12, 0, 0);
        // The source reads the member at each call, so later assignments to now take effect
        // without installing it again.
        LocalClock::SetSource([this] { return now; });
    }
    // The source captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { LocalClock::SetSource(nullptr); }
    void Build(const std::string& end) {
        harness.reset();  // one world at a time
        harness = std::make_unique<SceneHarness>();
        SceneHarness& h = *harness;
        h.Build([&] {
            Canvas& canvas = UiFactory::CreateCanvas(h.scene(), "Canvas");
            label =
                &UiFactory::CreateLabel(canvas.transform(), "Countdown", "Soon!", 36, {500, 60});
            timer = &canvas.object().AddComponent<game::TimerEvent>();
            // Label and date are set inside the build callback, before the first frame runs.
            timer->countdownText = label;
            timer->targetDateString = end;
        });
    }
    static std::string Shown(const char* rest) {
        return std::string("<color=red>LAST CHANCE:</color> ") + rest;
    }

    void RunFrame() { harness->RunFrame(); }

    std::unique_ptr<SceneHarness> harness;
    LocalDateTime now;
    Label* label = nullptr;
    game::TimerEvent* timer = nullptr;
};

TEST_F(TimerEventTest, ShowsDaysHoursAndMinutesLeftAndThenTheEnd) {
    Build("2027-03-02 14:03:30");  // 1 d 2 h 3 min 30 s away
    RunFrame();
    EXPECT_TRUE(timer->isTimerRunning);
    // Seconds are cut off, not rounded: after 30 s exactly 3 min 0 s remain beside the day and
    // hours and 03m is shown, after 31 s 2 min 59 s remain and 02m is shown. With 0.1 s left the
    // text still counts; at zero left the event has ended.
    const struct {
        double after;  // seconds since the first frame
        std::string shown;
    } steps[] = {
        {0.0, Shown("1d 02h 03m")},
        {30.0, Shown("1d 02h 03m")},
        {31.0, Shown("1d 02h 02m")},  // 29 s short of 1 d 2 h 3 min: the seconds are dropped
        {26.0 * 3600 + 3 * 60, Shown("0d 00h 00m")},
        {26.0 * 3600 + 3 * 60 + 29.9, Shown("0d 00h 00m")},
        {26.0 * 3600 + 3 * 60 + 30, "Event Ended"},
        {40.0 * 86400, "Event Ended"},
    };
    const LocalDateTime start = now;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.after);
        // Each step is measured from the start, not from the step before.
        now = start.AddSeconds(s.after);
        RunFrame();
        EXPECT_EQ(label->text, s.shown);
    }
    // The clock set back before the end counts again.
    now = start;
    RunFrame();
    EXPECT_EQ(label->text, Shown("1d 02h 03m"));
}

TEST_F(TimerEventTest, OverADayTheDaysAreNotCappedAndHoursStayWithinTheDay) {
    // 1 March 12:00 to 15 April 12:00 is 45 days; the end is one minute earlier.
    Build("2027-04-15 11:59:00");  // 44 d 23 h 59 min away
    RunFrame();
    EXPECT_EQ(label->text, Shown("44d 23h 59m"));
}

TEST_F(TimerEventTest, AnEndThatCannotBeReadShowsInvalidDateAndStaysStopped) {
    // The third date has the right shape but names a day February does not have.
    const char* bad[] = {"", "31/03/2027 23:59", "2027-02-30 10:00:00", "next Friday"};
    for (const char* end : bad) {
        SCOPED_TRACE(end);
        LogCapture log;
        Build(end);
        for (int i = 0; i < 3; ++i) RunFrame();
        EXPECT_FALSE(timer->isTimerRunning);
        EXPECT_EQ(label->text, "Invalid Date");
        // Three frames run but the error is logged once, so a stopped timer does not parse the
        // date again each frame.
        EXPECT_EQ(log.Count("Format tanggal salah! Gunakan YYYY-MM-DD HH:mm:ss"), 1);
    }
}

}  // namespace
}  // namespace engine::test
