// Inputs the fuzz targets (fuzz/, scripts/fuzz.sh) once broke the game
// with, replayed through the same code the targets run: each must now be
// handled with a log line and a fallback.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "fuzz/FuzzLoaders.h"
#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

class FuzzFindingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        PreferenceStore::OpenInMemory();
        fs::copy(fs::path(LAYANGAN_SOURCE_DIR) / "content", content(), fs::copy_options::recursive);
    }
    void TearDown() override {
        PreferenceStore::Close();
        Log::SetStderrEnabled(true);
    }
    fs::path content() const { return dir.path() / "content"; }

    TempDir dir;
};

TEST_F(FuzzFindingsTest, ContentFilesThatOnceThrewAreLoggedAndSkipped) {
    struct Finding {
        const char* file;
        std::string bytes;
        const char* logged;  // a fragment of the warning or error that names the fault
    };
    const Finding findings[] = {
        {"settings/event.json", R"({"title": 5, "endDate": "2027-03-31 23:59:59"})", nullptr},
        {"maps/maps.json", R"({"maps": [{"name": "Beach", "description": 3}]})", nullptr},
        {"tutorial/tutorial.json",
         R"({"steps": [{"speakerName": "Bima", "localizedText": {"english": "a", "indonesia": "b"},
                        "triggerType": 7}]})",
         "triggerType"},
    };
    for (const Finding& f : findings) {
        SCOPED_TRACE(f.file);
        LogCapture log;
        EXPECT_EQ(fuzz::CheckContentFile(content(), f.file, f.bytes), "");
        if (f.logged != nullptr) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, f.logged) || log.Contains(LogLevel::Error, f.logged));
        }
    }
}

TEST_F(FuzzFindingsTest, TheFuzzedFilesAreShippedAndLoadCleanly) {
    const std::vector<std::string> files = fuzz::FuzzedContentFiles(content());
    EXPECT_TRUE(std::any_of(files.begin(), files.end(), [](const std::string& f) {
        return f.starts_with("dialogues/") && f != "dialogues/cast.json";
    })) << "no dialogue is fuzzed";
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        std::ifstream in(content() / file, std::ios::binary);
        ASSERT_TRUE(in) << "the fuzz target replaces a file the game no longer ships";
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LogCapture log;
        EXPECT_EQ(fuzz::CheckContentFile(content(), file, bytes), "");
        for (const LogLine& line : log.Lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
    }
}

TEST_F(FuzzFindingsTest, DamagedSavesAreKeptAsideWholeAndAFreshOneWorks) {
    // The save target's three ways of making a save from its input.
    const std::string cases[] = {
        std::string("\0", 1),                                 // an empty file
        std::string("\0SQLite format 3\0garbage", 25),        // a header and nothing of a database
        std::string("\1\x40\0\xff\xff\xff\xff", 7),          // the good save with bytes overwritten
        std::string("\2\x20\0", 3),                          // the good save cut to 32 bytes
        std::string("\2\0\x10", 3),                          // the good save cut to its first page
        std::string("\2\x2f\0=", 4),                        // cut inside its header, whose file format then reads unknown
        std::string("\x0a\x12\x60\x12", 4),                   // one byte changed deep inside: it reads, yet writes fail
        std::string("\x01\x20") + std::string(31, '\xff') + "####" + std::string(64, '\xff') +
            std::string("\0\0\x05", 3),                         // most of its header overwritten
    };
    for (const std::string& input : cases) {
        SCOPED_TRACE(testing::PrintToString(input));
        const auto* data = reinterpret_cast<const uint8_t*>(input.data());
        LogCapture log;
        EXPECT_EQ(fuzz::CheckSave(fuzz::SaveFromInput(data, input.size()), dir.path() / "data"), "") << [&] {
            std::string lines;
            for (const LogLine& l : log.Lines()) lines += l.text + "\n";
            return lines;
        }();
    }
}

}  // namespace
}  // namespace engine::test
