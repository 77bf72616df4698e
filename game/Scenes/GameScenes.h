#pragma once
// The game's scenes by number: 0 the main menu, 1 the match.
#include <filesystem>

#include "engine/core/World.h"

namespace game {

void RegisterGameScenes(engine::World& world, const std::filesystem::path& contentDir);

// Scene 0: the main menu (see MenuScene.h).
void BuildMenuScene(engine::Scene& scene, const std::filesystem::path& contentDir);

}  // namespace game
