#pragma once
// The game's scenes by number: 0 the main menu, 1 the match.
#include <filesystem>

#include "engine/core/World.h"

namespace game {

void RegisterGameScenes(engine::World& world, const std::filesystem::path& contentDir);

// Sets the match configuration for a game that starts straight in the given
// scene (a developer's --scene 1): the match has no menu before it, so it
// plays as a custom kite fight on the first map.
void PrepareDirectStart(int scene);

// Scene 0: the main menu (see MenuScene.h).
void BuildMenuScene(engine::Scene& scene, const std::filesystem::path& contentDir);

}  // namespace game
