/*
 * Checks the kite tuning loader twice: the shipped file must load without errors and hold a usable
 * distance range, and malformed text must be logged while the defaults stay in force. Parse takes
 * the text directly, so the bad cases need no files.
 */
#include "game/Scenes/KiteTuningData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace game {
namespace {

TEST(KiteTuningDataTest, ShippedFileLoadsWithoutComplaint) {
    engine::LogCapture log;
    KiteTuningData d = KiteTuningData::Load(std::filesystem::path(LAYANGAN_SOURCE_DIR) /
                                            "content/tuning/kites.json");
    // Only errors fail the test; the text of the offending line is printed with the failure.
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_LT(d.player.kecepatan.minDistance, d.player.kecepatan.maxDistance);
    EXPECT_GT(d.player.idle.balikKepalaWaktu, 0.0f);
}

TEST(KiteTuningDataTest, BadValuesAreLoggedAndTheDefaultsKept) {
    struct Case {
        const char* json;
        const char* logged;
    };
    // In the fourth case each number is acceptable alone; 200 and 100 are refused because the
    // minimum lies above the maximum.
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {R"({"player": {"distance": "far"}})", "'distance' must be a number"},
        {R"({"player": {"maxVerticalAngle": 120}})", "outside"},
        {R"({"player": {"minDistance": 200, "maxDistance": 100}})", "minDistance must be below"},
        {R"({"stringSegments": 40})", "stringSegments"},
    };
    const KiteTuningData defaults = KiteTuningData::Defaults();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        KiteTuningData d = KiteTuningData::Parse(c.json, "test.json");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_EQ(d.player.kecepatan.distance, defaults.player.kecepatan.distance);
        EXPECT_EQ(d.stringSegments, defaults.stringSegments);
    }
}

}  // namespace
}  // namespace game
