#include "game/Scenes/GameScenes.h"

#include "game/Scenes/MatchScene.h"
#include "game/Scenes/MenuScene.h"

namespace game {

void BuildMenuScene(engine::Scene& scene, const std::filesystem::path& contentDir) {
    BuildMainMenuScene(scene, contentDir);
}

void RegisterGameScenes(engine::World& world, const std::filesystem::path& contentDir) {
    world.RegisterScene(0, "MainMenu", [contentDir](engine::Scene& s) { BuildMenuScene(s, contentDir); });
    world.RegisterScene(1, "Gameplay", [contentDir](engine::Scene& s) { BuildMatchScene(s, contentDir); });
}

}  // namespace game
