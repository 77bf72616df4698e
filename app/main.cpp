// The desktop game's entry point: reads the flags and runs the game.
#include <fmt/core.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Software OpenGL takes and frees buffers of megabytes every frame; by
    // default each would be mapped afresh from the system (or the heap's top
    // handed back) and every page of it faulted in again, a good part of
    // the frame. Keeping them in the heap reuses the pages.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
    app::ParsedOptions parsed = app::ParseAppOptions(argc, argv);
    if (parsed.exit) {
        fmt::print(parsed.exitCode == 0 ? stdout : stderr, "{}", parsed.output);
        return parsed.exitCode;
    }
    app::App game(std::move(parsed.options));
    return game.Run();
}
