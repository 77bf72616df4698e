/*
 * Turns the command line into an AppOptions with CLI11. ParseAppOptions builds a Cli, whose
 * options write into its own fields, runs the parse, then copies the values out and fills in the
 * default folders. Help requests and errors come back as text and an exit code in the result
 * instead of leaving as exceptions. AppUsage builds a fresh Cli just to print the same help.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>

#include "engine/store/PreferenceStore.h"

namespace app {
namespace {

#ifndef LAYANGAN_CONTENT_DIR
#define LAYANGAN_CONTENT_DIR "content"
#endif

constexpr int kMinSide = 64;     // pixels
constexpr int kMaxSide = 16384;  // pixels

// "1280x720" into its two numbers; empty on success, else what is wrong.
std::string ReadSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return "expected WIDTHxHEIGHT, like 1280x720";
    // The whole piece must be a number: for "1280x720x2" the split leaves "720x2", from_chars
    // stops at the second x, and the end check rejects it.
    auto number = [](std::string_view s, int& out) {
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && !s.empty();
    };
    int w = 0, h = 0;
    if (!number(std::string_view(text).substr(0, x), w) ||
        !number(std::string_view(text).substr(x + 1), h)) {
        return "expected WIDTHxHEIGHT, like 1280x720";
    }
    // A minus sign gets through from_chars, so "-5x720" is turned down here, by the range.
    if (w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) {
        return "each side must be between " + std::to_string(kMinSide) + " and " +
               std::to_string(kMaxSide) + " pixels";
    }
    // Written only once both sides pass, so a failed call leaves the caller's width and height as
    // they were.
    width = w;
    height = h;
    return {};
}

// CLI11 holds references to these fields, so the object must stay where it is until parse has
// returned.
struct Cli {
    CLI::App cli{"Layangan: Kite Fight", "layangan"};
    AppOptions o;
    std::string size;
    std::string dataDir;
    std::string content;
    std::string screenshot;
    uint64_t seed = 0;
    CLI::Option* seedOption = nullptr;

    Cli() {
        cli.add_option("--scene", o.scene, "Scene to start in")->check(CLI::NonNegativeNumber);
        cli.add_option("--frames", o.frames, "Quit after this many frames")
            ->check(CLI::PositiveNumber);
        cli.add_option("--screenshot", screenshot, "Write a PNG of the last frame drawn");
        cli.add_option("--data-dir", dataDir, "Folder of the save file");
        cli.add_option("--content", content, "The game's content folder");
        seedOption = cli.add_option("--seed", seed, "Seed of the game's random numbers");
        // A CLI11 check reports success with an empty string, the same convention as ReadSize; the
        // numbers are thrown away here and read again after the parse.
        cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT")
            ->check([](const std::string& text) {
                int w = 0, h = 0;
                return ReadSize(text, w, h);
            });
        cli.add_flag("--uncapped", o.uncapped, "Draw as fast as possible (benchmarks)");
        cli.add_flag("--report-first-frame", o.reportFirstFrame,
                     "Print the time from start-up to the first drawn frame (benchmarks)");
    }
};

}  // namespace

ParsedOptions ParseAppOptions(int argc, const char* const* argv) {
    ParsedOptions result;
    Cli c;
    try {
        // CallForHelp derives from ParseError, so its handler has to come first or --help would be
        // reported as an error.
        c.cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.exit = true;
        result.exitCode = 0;
        result.output = c.cli.help();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exit = true;
        result.exitCode = e.get_exit_code() != 0 ? e.get_exit_code() : 2;
        result.output = std::string(e.what()) + "\n\n" + c.cli.help();
        return result;
    }
    AppOptions o = c.o;
    if (!c.size.empty()) ReadSize(c.size, o.width, o.height);
    o.screenshot = c.screenshot;
    o.dataDir = c.dataDir.empty() ? engine::PreferenceStore::DefaultDirectory("layangan")
                                  : std::filesystem::path(c.dataDir);
    o.contentDir = c.content.empty() ? std::filesystem::path(LAYANGAN_CONTENT_DIR)
                                     : std::filesystem::path(c.content);
    // The count tells "--seed 0" from no seed at all; without the option o.seed stays empty.
    if (c.seedOption->count() > 0) o.seed = c.seed;
    result.options = o;
    return result;
}

std::string AppUsage() { return Cli().cli.help(); }

}  // namespace app
