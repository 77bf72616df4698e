#pragma once
// What the command line asks of the desktop game: the scene to start, how
// many frames to run, a screenshot to write, where the save and the content
// live, the random seed, the window size, and whether to skip frame pacing
// (for the benchmark). Parse never exits: main prints what it says and
// exits with its code when it says to stop.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct AppOptions {
    int scene = 0;
    int frames = 0;                    // quit after this many frames; 0 runs until closed
    std::filesystem::path screenshot;  // PNG of the last frame drawn; empty for none
    std::filesystem::path dataDir;     // where the save lives
    std::filesystem::path contentDir;  // the game's content folder
    std::optional<uint64_t> seed;      // seeds the game's random stream
    int width = 1280;                  // window, pixels
    int height = 720;
    bool uncapped = false;  // draw as fast as possible, ignoring the target rate
    bool reportFirstFrame = false;  // print the time to the first drawn frame (benchmark)
};

struct ParsedOptions {
    AppOptions options;
    bool exit = false;  // stop now with exitCode (help asked for, or an error)
    int exitCode = 0;
    std::string output;  // what to print: help on stdout, errors and usage on stderr
};

ParsedOptions ParseAppOptions(int argc, const char* const* argv);
// The usage text, for errors found after parsing (an unknown scene).
std::string AppUsage();

}  // namespace app
