#pragma once
// Reading a whole file into memory, as the content loaders do before they
// parse it. Says nothing itself: each loader names its own fallback.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file's bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace engine
