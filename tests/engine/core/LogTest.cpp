/*
 * Checks how log lines travel from the Log calls to the registered sinks, to stderr and to
 * LogCapture. The logger's state is shared by the whole process, so the fixture turns stderr
 * output off before each test and puts it back afterwards, and sinks are removed before the
 * vectors they write to go away. Most tests register a sink, write a few lines and compare what
 * arrived.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Keeps the default stderr sink quiet while a test runs, then restores it.
class LogTestBase : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderrEnabled(false); }
    void TearDown() override {
        Log::SetStderrEnabled(true);
        // One test raises this level; resetting it here keeps later tests from inheriting the
        // change, even when that test fails.
        Log::SetMinimumStderrLevel(LogLevel::Info);
    }
};

// A sink that records into a vector and removes itself when it goes away.
class RecordingSink {
public:
    // The sink keeps a reference to the vector, so the vector must be declared first and outlive
    // this object.
    explicit RecordingSink(std::vector<LogLine>& into)
        : id(Log::AddSink([&into](const LogLine& line) { into.push_back(line); })) {}
    ~RecordingSink() { Log::RemoveSink(id); }
    // A copy would hold the same id, and whichever copy died first would cut off the other.
    RecordingSink(const RecordingSink&) = delete;
    RecordingSink& operator=(const RecordingSink&) = delete;

    int id;
};

class LogTest : public LogTestBase {};

TEST_F(LogTest, SinkReceivesEveryLineWithItsLevel) {
    std::vector<LogLine> lines;
    RecordingSink sink(lines);
    Log::Info("kite launched");
    Log::Warning("wind dropping");
    Log::Error("line cut");
    Log::Write(LogLevel::Warning, "direct");

    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "kite launched"},
        {LogLevel::Warning, "wind dropping"},
        {LogLevel::Error, "line cut"},
        {LogLevel::Warning, "direct"},
    };
    // An assertion, because the loop below indexes lines by the expected size.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].second);
        EXPECT_EQ(lines[i].level, expected[i].first);
        EXPECT_EQ(lines[i].text, expected[i].second);
    }
}

TEST_F(LogTest, EverySinkGetsEachLineInTheOrderSinksWereAdded) {
    std::vector<std::string> calls;
    int first = Log::AddSink([&](const LogLine& l) { calls.push_back("first:" + l.text); });
    int second = Log::AddSink([&](const LogLine& l) { calls.push_back("second:" + l.text); });
    EXPECT_NE(first, second);

    Log::Info("a");
    Log::Info("b");
    // The two lambdas refer to the local vector, so they have to be gone before the test returns.
    Log::RemoveSink(first);
    Log::RemoveSink(second);

    // Delivery goes line by line: both sinks receive "a" before either receives "b".
    const std::vector<std::string> expected = {"first:a", "second:a", "first:b", "second:b"};
    EXPECT_EQ(calls, expected);
}

TEST_F(LogTest, RemoveSinkStopsDeliveryToThatSinkOnly) {
    std::vector<LogLine> kept;
    std::vector<LogLine> dropped;
    RecordingSink keptSink(kept);
    int droppedId = Log::AddSink([&](const LogLine& l) { dropped.push_back(l); });

    Log::Info("before");
    Log::RemoveSink(droppedId);
    Log::Info("after");
    Log::RemoveSink(droppedId);  // a second removal does nothing
    Log::Info("later");

    ASSERT_EQ(dropped.size(), 1u);
    // Only the line written ahead of the first removal arrived, while the other sink has all
    // three.
    EXPECT_EQ(dropped[0].text, "before");
    EXPECT_EQ(kept.size(), 3u);
}

TEST_F(LogTest, RemovingAnUnknownIdLeavesSinksInPlace) {
    std::vector<LogLine> lines;
    RecordingSink sink(lines);
    Log::RemoveSink(-1);
    // Far from the one id in use here, so it should match no sink.
    Log::RemoveSink(sink.id + 1000);
    Log::Info("still here");
    EXPECT_EQ(lines.size(), 1u);
}

TEST_F(LogTest, SinkMayRemoveItselfWhileItRuns) {
    std::vector<std::string> seen;
    // Declared ahead of AddSink because the lambda captures it by reference. It holds the real id
    // by the time the first line is written.
    int id = 0;
    id = Log::AddSink([&](const LogLine& l) {
        seen.push_back(l.text);
        Log::RemoveSink(id);
    });
    std::vector<LogLine> other;
    // Added after the sink that removes itself. If that removal upset the delivery in progress,
    // this sink could miss "one", so it must end up with both lines.
    RecordingSink otherSink(other);

    Log::Info("one");
    Log::Info("two");

    EXPECT_EQ(seen, std::vector<std::string>{"one"});
    EXPECT_EQ(other.size(), 2u);
}

TEST_F(LogTest, FormattedOverloadsUseFmtPlaceholders) {
    std::vector<LogLine> lines;
    RecordingSink sink(lines);
    Log::Info("{} kites up, {} down", 3, 1);
    Log::Warning("wind {:.1f} m/s from {}", 2.5, "north");
    // {:>4} aligns to the right in a width of four, so 7 becomes three blanks and the digit.
    Log::Error("[{:>4}]", 7);

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_EQ(lines[0].text, "3 kites up, 1 down");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "wind 2.5 m/s from north");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(lines[2].text, "[   7]");
}

TEST_F(LogTest, TextWithoutArgumentsIsWrittenAsIs) {
    std::vector<LogLine> lines;
    RecordingSink sink(lines);
    Log::Info("{not a placeholder}");
    // The stray closing brace would be an error in a format string, so this passes only if text
    // without arguments skips formatting.
    const std::string built = "score {0} and }";
    Log::Warning(built);
    Log::Error(std::string_view("{}"));

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "{not a placeholder}");
    EXPECT_EQ(lines[1].text, "score {0} and }");
    EXPECT_EQ(lines[2].text, "{}");
}

TEST_F(LogTest, StderrSinkPrintsLinesFromItsMinimumLevel) {
    Log::SetStderrEnabled(true);
    Log::SetMinimumStderrLevel(LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    // Info lies below the Warning minimum set above, so this line must be missing from the
    // captured output.
    Log::Info("quiet-info-line");
    Log::Warning("loud-warning-line");
    Log::Error("loud-error-line");
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(printed.find("quiet-info-line"), std::string::npos);
    EXPECT_NE(printed.find("loud-warning-line"), std::string::npos);
    EXPECT_NE(printed.find("loud-error-line"), std::string::npos);
    EXPECT_NE(printed.find("warning"), std::string::npos);
    EXPECT_NE(printed.find("error"), std::string::npos);
}

TEST_F(LogTest, DisabledStderrSinkPrintsNothingButSinksStillReceive) {
    std::vector<LogLine> lines;
    RecordingSink sink(lines);
    Log::SetStderrEnabled(false);
    ::testing::internal::CaptureStderr();
    Log::Error("silent-error-line");
    const std::string printed = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(printed.find("silent-error-line"), std::string::npos);
    // Switching stderr off affects that output alone; the registered sink still gets the line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "silent-error-line");
}

class LogCaptureTest : public LogTestBase {};

TEST_F(LogCaptureTest, CollectsOnlyLinesWrittenWhileItLives) {
    Log::Info("too early");
    std::vector<LogLine> outer;
    // Registered after "too early", this sink shows that "caught" and "too late" were really
    // written, which makes two lines.
    RecordingSink outerSink(outer);
    {
        LogCapture capture;
        Log::Warning("caught");
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
        EXPECT_EQ(capture.Lines()[0].text, "caught");
        // A capture begins empty and does not look back at lines logged before it was built.
        EXPECT_FALSE(capture.Contains("too early"));
    }
    // The capture is gone: writing must not reach it.
    Log::Info("too late");
    EXPECT_EQ(outer.size(), 2u);
}

TEST_F(LogCaptureTest, ContainsFindsFragmentsAtAnyOrOneLevel) {
    LogCapture capture;
    Log::Info("red kite climbing");
    Log::Error("blue kite cut");

    struct Case {
        const char* fragment;
        bool any;
        bool atInfo;
        bool atWarning;
        bool atError;
    };
    // Each row gives the expected answer for any level, then for Info, Warning and Error. "cut" is
    // only in the Error line, and "Red" fails because case matters.
    const Case cases[] = {
        {"red kite", true, true, false, false}, {"cut", true, false, false, true},
        {"kite", true, true, false, true},      {"", true, true, false, true},
        {"green", false, false, false, false},  {"Red", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        EXPECT_EQ(capture.Contains(c.fragment), c.any);
        EXPECT_EQ(capture.Contains(LogLevel::Info, c.fragment), c.atInfo);
        EXPECT_EQ(capture.Contains(LogLevel::Warning, c.fragment), c.atWarning);
        EXPECT_EQ(capture.Contains(LogLevel::Error, c.fragment), c.atError);
    }
}

TEST_F(LogCaptureTest, CountCountsLinesNotOccurrences) {
    LogCapture capture;
    Log::Info("cut cut cut");
    Log::Warning("one cut");
    Log::Error("no match here");
    // Three hits in one line count once, so the first two messages give 2 and not 4.
    EXPECT_EQ(capture.Count("cut"), 2);
    EXPECT_EQ(capture.Count("match"), 1);
    EXPECT_EQ(capture.Count("kite"), 0);
    EXPECT_EQ(capture.Count(""), 3);
}

TEST_F(LogCaptureTest, ClearForgetsLinesAndKeepsCapturing) {
    LogCapture capture;
    Log::Info("old");
    // Clearing forgets the stored lines but leaves the capture registered, so "new" is still
    // collected.
    capture.Clear();
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_FALSE(capture.Contains("old"));
    Log::Info("new");
    EXPECT_EQ(capture.Count("new"), 1);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(LogCaptureTest, NestedCapturesEachSeeLines) {
    LogCapture outer;
    {
        // Both captures see "both". When the inner one ends, it must take away its own sink and
        // leave the outer one listening.
        LogCapture inner;
        Log::Info("both");
        EXPECT_EQ(inner.Count("both"), 1);
    }
    Log::Info("outer only");
    EXPECT_EQ(outer.Count("both"), 1);
    EXPECT_EQ(outer.Count("outer only"), 1);
}

TEST_F(LogCaptureTest, FormattedLinesAreCapturedAfterFormatting) {
    LogCapture capture;
    Log::Warning("{} of {} kites lost", 2, 5);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "2 of 5 kites lost"));
    // The capture holds the finished text, so the placeholders of the format string are no longer
    // there to be found.
    EXPECT_FALSE(capture.Contains("{}"));
}

}  // namespace
}  // namespace engine
