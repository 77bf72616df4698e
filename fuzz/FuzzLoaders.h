#pragma once
// What the fuzz targets feed to the game, and what the tests replay from
// their findings: a save file's bytes opened as the game opens its save,
// and a content file's bytes put in place of one shipped file and read by
// the loader that reads it. Each returns what went wrong beyond the log
// lines the game writes for bad input: empty when the game handled it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The content files in `contentDir` that the content target replaces, in
// a fixed order (the first input byte picks one): one of each kind, the
// dialogues by the first found in their folder.
std::vector<std::string> FuzzedContentFiles(const std::filesystem::path& contentDir);

// Opens `bytes` as the save in `dataDir` (emptied first), plays a few
// writes on it and reopens it. A save that had to be set aside must be
// kept byte for byte; the fresh save must then take writes and read them
// back.
std::string CheckSave(std::string_view bytes, const std::filesystem::path& dataDir);

// Input bytes to save bytes: the first byte picks raw bytes, a good save
// overwritten at an offset, or a good save cut short.
std::string SaveFromInput(const uint8_t* data, size_t size);

// True for the files only the menu scene's screens read, so that checking
// one builds the whole menu (slow: the menu target fuzzes these apart).
bool BuildsTheMenu(const std::string& file);

// Puts `bytes` in place of `file` (relative to `contentDir`, a copy of the
// shipped content) and runs its loader; the file is left holding `bytes`.
std::string CheckContentFile(const std::filesystem::path& contentDir, const std::string& file,
                             std::string_view bytes);

}  // namespace fuzz
