/*
 * Checks command-line handling at two levels: most tests call ParseAppOptions directly and inspect
 * the returned options, exit flag, exit code and text, while the last one runs the built game
 * through the shell and reads its exit status and output. The parser tests need no window or
 * files.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace app {
namespace {

// Puts a program name in front, since argv[0] is not an option; the tests then list flags alone.
ParsedOptions Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "layangan");
    return ParseAppOptions(static_cast<int>(args.size()), args.data());
}

TEST(AppOptionsTest, NoFlagsStartTheFirstSceneInA1280By720WindowUntilClosed) {
    const ParsedOptions p = Parse({});
    ASSERT_FALSE(p.exit);
    EXPECT_EQ(p.options.scene, 0);
    EXPECT_EQ(p.options.frames, 0);
    EXPECT_EQ(p.options.width, 1280);
    EXPECT_EQ(p.options.height, 720);
    EXPECT_FALSE(p.options.seed.has_value());
    EXPECT_FALSE(p.options.uncapped);
    EXPECT_TRUE(p.options.screenshot.empty());
    // Only the last path part is compared, so the test does not depend on where the content folder
    // lies.
    EXPECT_EQ(p.options.contentDir.filename(), "content");
    EXPECT_FALSE(p.options.dataDir.empty());
}

// The numbers differ from the defaults checked above, so a flag that is parsed but not stored
// makes this fail.
TEST(AppOptionsTest, EveryFlagReachesItsOption) {
    const ParsedOptions p = Parse({"--scene", "1", "--frames", "240", "--screenshot", "/tmp/s.png",
                                   "--data-dir", "/tmp/kite", "--seed", "42", "--size", "800x600",
                                   "--content", "/srv/content", "--uncapped"});
    ASSERT_FALSE(p.exit) << p.output;
    EXPECT_EQ(p.options.scene, 1);
    EXPECT_EQ(p.options.frames, 240);
    EXPECT_EQ(p.options.screenshot, "/tmp/s.png");
    EXPECT_EQ(p.options.dataDir, "/tmp/kite");
    EXPECT_EQ(p.options.seed, 42u);
    EXPECT_EQ(p.options.width, 800);
    EXPECT_EQ(p.options.height, 600);
    EXPECT_EQ(p.options.contentDir, "/srv/content");
    EXPECT_TRUE(p.options.uncapped);
}

TEST(AppOptionsTest, BadFlagsStopWithAnErrorAndTheUsage) {
    // Covers missing parts, sizes out of range, text in place of numbers, an unknown flag and a
    // flag without its value. A frame count of 0 is refused as input although it is the default
    // for running until closed.
    const std::vector<std::vector<const char*>> cases = {
        {"--size", "1280"},      {"--size", "1280x"}, {"--size", "10x10"}, {"--size", "axb"},
        {"--size", "99999x720"}, {"--frames", "0"},   {"--frames", "-3"},  {"--scene", "one"},
        {"--scene", "-1"},       {"--seed", "abc"},   {"--bogus"},         {"--frames"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(std::string(args[0]) + " " + (args.size() > 1 ? args[1] : ""));
        const ParsedOptions p = Parse(args);
        EXPECT_TRUE(p.exit);
        EXPECT_NE(p.exitCode, 0);
        EXPECT_NE(p.output.find("Usage"), std::string::npos);
        // No case passes --screenshot, so finding it shows that the usage text lists the flags
        // rather than echoing the bad one.
        EXPECT_NE(p.output.find("--screenshot"), std::string::npos);
    }
}

TEST(AppOptionsTest, HelpPrintsTheUsageAndSucceeds) {
    const ParsedOptions p = Parse({"--help"});
    // The exit flag means stop before the game starts, not failure; the exit code tells the two
    // apart.
    EXPECT_TRUE(p.exit);
    EXPECT_EQ(p.exitCode, 0);
    EXPECT_NE(p.output.find("--data-dir"), std::string::npos);
}

TEST(AppOptionsTest, GameExitsNonZeroWithTheUsageOnABadFlagOrAnUnknownScene) {
    engine::test::TempDir dir;
    const struct {
        const char* args;
        const char* says;
    } cases[] = {
        {"--size 12", "--size"},
        {"--scene 77", "scene 77 does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto out = dir.path() / "out.txt";
        // The data folder lies in the temporary directory, so a run leaves the player's own data
        // alone. Both output streams go to one file, so the checks hold whichever stream carries
        // the message.
        const std::string cmd = std::string(LAYANGAN_APP_EXE) + " " + c.args + " --data-dir " +
                                (dir.path() / "data").string() + " > " + out.string() + " 2>&1";
        const int status = std::system(cmd.c_str());
        // std::system returns a wait status, and WEXITSTATUS has a meaning only after a normal
        // exit.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 0);
        std::stringstream text;
        text << std::ifstream(out).rdbuf();
        EXPECT_NE(text.str().find(c.says), std::string::npos) << text.str();
        EXPECT_NE(text.str().find("Usage"), std::string::npos) << text.str();
    }
}

}  // namespace
}  // namespace app
