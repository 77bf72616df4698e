/*
 * Turns the level number held by SimpleMapMenu into one activated object: 0 ends quietly, while a
 * number with no usable entry is logged and changes nothing.
 */
#include "game/Match/BosLevelLoad.h"

#include "engine/core/Log.h"
#include "game/Menu/SimpleMapMenu.h"

namespace game {

void BosLevelLoad::OnStart() {
    int level = SimpleMapMenu::bosLevel;
    if (level == 0) return;
    // Level 1 reads entry 0; a negative level fails the range test below.
    int index = level - 1;
    if (index < 0 || index >= static_cast<int>(bosLayangan.size()) || !bosLayangan[static_cast<size_t>(index)]) {
        engine::Log::Error("Boss level {} has no boss object; the match runs without a boss", level);
        return;
    }
    bosLayangan[static_cast<size_t>(index)]->SetActive(true);
}

}  // namespace game
