/*
 * Writes whole, shortened and senseless sound files to one temporary path and checks what
 * AudioClip::Load makes of each: a clip in every case, with a length and, for damaged input, a
 * warning that names the file.
 */
#include "engine/media/AudioClip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaveHeader.h"

namespace engine::test {
namespace {

TEST(AudioClipTest, ADamagedSoundIsNamedInTheLogAndStillGivesAClip) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* warned;  // nullptr: no warning
        float length;
    };
    // 8000 data bytes of 16-bit mono at 8000 Hz last 0.5 s. The file with only 3000 of them keeps
    // that length, so it comes from the header.
    const Case cases[] = {
        {"whole", WaveHeader(8000) + std::string(8000, '\0'), nullptr, 0.5f},
        {"cut short", WaveHeader(8000) + std::string(3000, '\0'), "cut short", 0.5f},
        {"header cut short", WaveHeader(8000).substr(0, 30), "ends early", 0.0f},
        {"garbage", std::string("\x13\x99garbage that is no sound at all", 32), "not a WAVE file",
         0.0f},
        {"empty", "", "not a WAVE file", 0.0f},
    };
    TempDir dir;
    const auto file = dir.path() / "snap.wav";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before Load reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        // A new capture for each case keeps earlier warnings out of the check for an empty log.
        LogCapture log;
        auto clip = AudioClip::Load(file);
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->length, c.length);
        if (c.warned != nullptr) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warned));
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "snap.wav"));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

}  // namespace
}  // namespace engine::test
