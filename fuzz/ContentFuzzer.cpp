// libFuzzer target: one shipped content file replaced by the input (its
// first byte picks which) and read by the game's loader for it. Built twice:
// fuzz_content for the files read on their own, fuzz_menu (with
// LAYANGAN_FUZZ_MENU) for those that only the menu scene's screens read.
// Run through scripts/fuzz.sh, which has the shipped files written as seeds.
#include <unistd.h>

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "fuzz/FuzzLoaders.h"

namespace {

namespace fs = std::filesystem;

fs::path ContentCopy() {
    static const fs::path dir = fs::temp_directory_path() / fmt::format("layangan-fuzz-content-{}", ::getpid());
    return dir;
}

std::map<std::string, std::string>& Originals() {
    static std::map<std::string, std::string> files;
    return files;
}

std::vector<std::string>& Files() {
    static std::vector<std::string> files;
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    engine::PreferenceStore::OpenInMemory();
    const char* shipped = std::getenv("LAYANGAN_CONTENT_DIR");
    const fs::path from = shipped != nullptr ? fs::path(shipped) : fs::path(LAYANGAN_SOURCE_DIR) / "content";
    std::error_code ec;
    fs::remove_all(ContentCopy(), ec);
    fs::copy(from, ContentCopy(), fs::copy_options::recursive, ec);
    if (ec) {
        fmt::print(stderr, "content fuzz: cannot copy {}: {}\n", from.string(), ec.message());
        std::exit(2);
    }
    // With LAYANGAN_FUZZ_SEEDS set, each shipped file also becomes a seed
    // there, led by the byte that picks it.
    const char* seeds = std::getenv("LAYANGAN_FUZZ_SEEDS");
#ifdef LAYANGAN_FUZZ_MENU
    constexpr bool menu = true;
#else
    constexpr bool menu = false;
#endif
    for (const std::string& f : fuzz::FuzzedContentFiles(ContentCopy())) {
        if (fuzz::BuildsTheMenu(f) == menu) Files().push_back(f);
    }
    const auto& files = Files();
    for (size_t i = 0; i < files.size(); ++i) {
        std::ifstream in(ContentCopy() / files[i], std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        Originals()[files[i]] = bytes;
        if (seeds != nullptr && *seeds != '\0') {
            std::ofstream(fs::path(seeds) / fmt::format("shipped-{:02}", i), std::ios::binary)
                << static_cast<char>(i) << bytes;
        }
    }
    std::atexit([] {
        std::error_code e;
        fs::remove_all(ContentCopy(), e);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& files = Files();
    const std::string& file = files[data[0] % files.size()];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string problem = fuzz::CheckContentFile(ContentCopy(), file, bytes);
    // Every other input starts from the shipped files again.
    std::ofstream(ContentCopy() / file, std::ios::binary | std::ios::trunc) << Originals()[file];
    if (!problem.empty()) {
        fmt::print(stderr, "content fuzz: {}\n", problem);
        std::abort();
    }
    return 0;
}
