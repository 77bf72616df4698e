// The engine must never know the game or the desktop front end: no file
// under engine/ includes game/ or app/, nor SDL, OpenGL or ImGui.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

TEST(LayeringTest, EngineIncludesNeitherGameNorAppNorWindowLibraries) {
    namespace fs = std::filesystem;
    fs::path engine = fs::path(LAYANGAN_SOURCE_DIR) / "engine";
    // Stops early, since iterating a missing directory would throw instead of giving a clear
    // failure.
    ASSERT_TRUE(fs::is_directory(engine));
    // Allows blanks around the # and both quote styles, then matches the start of the path:
    // #include "game/x.h" is caught, while "engine/game.h" is not.
    const std::regex forbidden(
        R"(^\s*#\s*include\s*[<"]\s*(game/|app/|SDL|GL/|glad|imgui|backends/))");
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(engine)) {
        if (!entry.is_regular_file()) continue;
        auto ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            // Counts from 1, so a failure points at the line as an editor shows it.
            ++number;
            EXPECT_FALSE(std::regex_search(line, forbidden))
                << entry.path().string() << ":" << number << ": " << line;
        }
    }
    // Without this, a directory with no matching sources would pass because nothing was checked.
    EXPECT_GT(files, 10);
}

TEST(LayeringTest, GameIncludesNoWindowLibraries) {
    namespace fs = std::filesystem;
    fs::path game = fs::path(LAYANGAN_SOURCE_DIR) / "game";
    const std::regex forbidden(R"(^\s*#\s*include\s*[<"]\s*(app/|SDL|GL/|imgui|backends/))");
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        // Regular files are read here whatever their extension.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            EXPECT_FALSE(std::regex_search(line, forbidden)) << entry.path().string() << ": " << line;
        }
    }
}

}  // namespace
