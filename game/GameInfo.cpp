/*
 * Holds the single definitions of the two names declared in the header.
 */
#include "game/GameInfo.h"

namespace game {
const char* const kGameTitle = "Layangan: Kite Fight";
const char* const kDataFolder = "layangan";
}  // namespace game
