// The game played headless for minutes of seeded random input. CI runs
// three short sessions; scripts/soak.sh runs a long one by setting
// LAYANGAN_SOAK_MINUTES and LAYANGAN_SOAK_SEED.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/Log.h"
#include "tests/soak/SoakRun.h"

namespace engine::test {
namespace {

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') return fallback;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end != text && *end == '\0' && value >= 0.0 ? value : fallback;
}

SoakSettings Settings(double minutes, uint64_t seed) {
    SoakSettings s;
    s.minutes = minutes;
    s.seed = seed;
    s.contentDir = std::filesystem::path(LAYANGAN_SOURCE_DIR) / "content";
    return s;
}

class SoakTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetMinimumStderrLevel(LogLevel::Error); }
    void TearDown() override { Log::SetMinimumStderrLevel(LogLevel::Info); }
};

void ExpectAWholeSession(double minutes, uint64_t seed) {
    SoakReport report = RunSoak(Settings(minutes, seed));
    std::cout << "soak, seed " << seed << ": " << report.Summary() << "\n";
    for (const std::string& f : report.faults) ADD_FAILURE() << "seed " << seed << ", " << f;
    EXPECT_EQ(report.frames, static_cast<int64_t>(minutes * 60.0 * 120.0 + 0.5));
    // The run is worth little unless it got into matches and back.
    EXPECT_GE(report.scenesEntered[1], 1) << "never reached a match; the last actions:\n" << report.lastActions;
    EXPECT_GE(report.scenesEntered[0], 2) << "never came back to the menu; the last actions:\n" << report.lastActions;
    EXPECT_GE(report.gestures["tap"], static_cast<int64_t>(20 * minutes));
}

// CI's share: a few short sessions side by side, each from its own seed.
class SoakSessionTest : public SoakTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(SoakSessionTest, MinutesOfRandomPlayLogNoErrorsAndKeepEveryFrameBounded) {
    ExpectAWholeSession(1.5, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakSessionTest, ::testing::Values(7, 8, 9),
                         [](const testing::TestParamInfo<uint64_t>& info) { return "seed" + std::to_string(info.param); });

// The long run of scripts/soak.sh, skipped unless LAYANGAN_SOAK_MINUTES asks for it.
TEST_F(SoakTest, TheRequestedSessionLogsNoErrorsAndKeepsEveryFrameBounded) {
    const double minutes = EnvNumber("LAYANGAN_SOAK_MINUTES", 0.0);
    if (minutes <= 0.0) GTEST_SKIP() << "set LAYANGAN_SOAK_MINUTES (scripts/soak.sh does)";
    ExpectAWholeSession(minutes, static_cast<uint64_t>(EnvNumber("LAYANGAN_SOAK_SEED", 7.0)));
}

TEST_F(SoakTest, TheSameSeedPlaysTheSameSession) {
    const SoakReport a = RunSoak(Settings(0.25, 99));
    const SoakReport b = RunSoak(Settings(0.25, 99));
    EXPECT_EQ(a.gestures, b.gestures);
    EXPECT_EQ(a.scenesEntered, b.scenesEntered);
    EXPECT_EQ(a.peakLiveObjects, b.peakLiveObjects);
    EXPECT_EQ(a.faults.size(), b.faults.size());
}

}  // namespace
}  // namespace engine::test
