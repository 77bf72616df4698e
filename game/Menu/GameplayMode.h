#pragma once
// The two kinds of match: a kite duel, or collecting target points.

namespace game {

enum class GameplayMode : int {
    KiteFight = 0,   // cut opponents: kill and mission texts, kill target
    AmbilTitik = 1,  // collect the target points
};

}  // namespace game
