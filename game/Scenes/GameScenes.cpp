/*
 * Binds scene numbers 0 and 1 to builder lambdas that each keep their own copy of the content
 * path, so the caller's path need not outlive registration.
 */
#include "game/Scenes/GameScenes.h"

#include "game/Scenes/MatchScene.h"
#include "game/Scenes/MenuScene.h"
#include "game/Menu/SimpleMapMenu.h"

namespace game {

void BuildMenuScene(engine::Scene& scene, const std::filesystem::path& contentDir) {
    BuildMainMenuScene(scene, contentDir);
}

void PrepareDirectStart(int scene) {
    if (scene != 1) return;
    SimpleMapMenu::isCostum = true;
    // Only a negative index is replaced; a map already picked stays.
    if (SimpleMapMenu::SelectedMapIndex < 0) SimpleMapMenu::SelectedMapIndex = 0;
}

void RegisterGameScenes(engine::World& world, const std::filesystem::path& contentDir) {
    world.RegisterScene(0, "MainMenu", [contentDir](engine::Scene& s) { BuildMenuScene(s, contentDir); });
    world.RegisterScene(1, "Gameplay", [contentDir](engine::Scene& s) { BuildMatchScene(s, contentDir); });
}

}  // namespace game
