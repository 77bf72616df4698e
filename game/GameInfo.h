#pragma once
// The game's name and the name of its folder under the user's data directory.
namespace game {
extern const char* const kGameTitle;    // shown in the window title
extern const char* const kDataFolder;   // under $XDG_DATA_HOME
}  // namespace game
