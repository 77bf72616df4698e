/*
 * Checks that ReadTextFile hands back raw bytes, and that an empty file still gives a value while
 * a missing one gives none.
 */
#include "engine/core/TextFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/TempDir.h"

namespace engine::test {
namespace {

TEST(TextFileTest, GivesEveryByteBackAsWritten) {
    TempDir dir;
    // The explicit length carries the string past its embedded zero.
    const std::string bytes = std::string("first line\r\nsecond\0line\n", 25) + "\xff\xfe end";
    {
        // Binary mode prevents line-end translation on Windows.
        std::ofstream out(dir.path() / "data.json", std::ios::binary);
        out << bytes;
    }
    EXPECT_EQ(ReadTextFile(dir.path() / "data.json"), bytes);

    { std::ofstream empty(dir.path() / "empty.json"); }
    EXPECT_EQ(ReadTextFile(dir.path() / "empty.json"), std::string());
}

TEST(TextFileTest, AMissingFileGivesNothing) {
    TempDir dir;
    EXPECT_FALSE(ReadTextFile(dir.path() / "missing.json").has_value());
}

}  // namespace
}  // namespace engine::test
