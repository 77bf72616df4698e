// libFuzzer target: a damaged save, opened as the game opens its save. Run
// through scripts/fuzz.sh.
#include <unistd.h>

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "fuzz/FuzzLoaders.h"

namespace {

std::filesystem::path DataDir() {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / fmt::format("layangan-fuzz-save-{}", ::getpid());
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    (void)DataDir();  // made before the clean-up is registered, so it outlives it
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(DataDir(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = fuzz::CheckSave(fuzz::SaveFromInput(data, size), DataDir());
    if (!problem.empty()) {
        fmt::print(stderr, "save fuzz: {}\n", problem);
        std::abort();
    }
    return 0;
}
