// The desktop game's entry point: reads the flags and runs the game.
#include <fmt/core.h>

#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    app::ParsedOptions parsed = app::ParseAppOptions(argc, argv);
    if (parsed.exit) {
        fmt::print(parsed.exitCode == 0 ? stdout : stderr, "{}", parsed.output);
        return parsed.exitCode;
    }
    app::App game(std::move(parsed.options));
    return game.Run();
}
