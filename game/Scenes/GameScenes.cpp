#include "game/Scenes/GameScenes.h"

#include "engine/media/Camera.h"
#include "engine/media/Environment.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/GameInfo.h"
#include "game/Menu/Menu.h"
#include "game/Menu/SimpleMapMenu.h"
#include "game/Scenes/MatchScene.h"

namespace game {

void BuildMenuScene(engine::Scene& scene, const std::filesystem::path&) {
    engine::Object& env = scene.CreateObject("Environment");
    auto& environment = env.AddComponent<engine::Environment>();
    engine::SkyGradient sky;
    sky.top = {0.22f, 0.45f, 0.88f, 1.0f};
    sky.horizon = {0.95f, 0.82f, 0.62f, 1.0f};
    environment.skyMaterial = engine::Material::MakeSky("MenuSky", sky);
    environment.RefreshEnvironmentLight();
    engine::Object& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetEulerAngles({-12.0f, 0.0f, 0.0f});
    cam.AddComponent<engine::Camera>();

    engine::Canvas& canvas = engine::UiFactory::CreateCanvas(scene, "CanvasMenu");
    engine::Transform& root = canvas.transform();
    engine::Label& title = engine::UiFactory::CreateLabel(root, "Title", kGameTitle, 110, {1600, 160});
    title.GetComponent<engine::RectTransform>()->Place({0.5f, 1}, {0, -220}, {1600, 160});
    title.shadowColour = {0, 0, 0, 0.4f};
    title.fontStyle = engine::FontStyle::Bold;
    engine::Button& play = engine::UiFactory::CreateButton(root, "ButtonPlay", "Play", {460, 150});
    play.GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, -80}, {460, 150});
    play.onClick.AddListener([] {
        SimpleMapMenu::SelectedGameMode = GameplayMode::KiteFight;
        SimpleMapMenu::bosLevel = 0;
        SimpleMapMenu::aiLevel = 0;
        SimpleMapMenu::isCostum = true;
        SimpleMapMenu::IsTutorialStory = false;
        SimpleMapMenu::UseDialogueStory = false;
        if (SimpleMapMenu::SelectedMapIndex < 0) SimpleMapMenu::SelectedMapIndex = 0;
        Menu::isStoryGame = false;
        Menu::isCostumGame = true;
        engine::World::Current().LoadScene(1);
    });
}

void RegisterGameScenes(engine::World& world, const std::filesystem::path& contentDir) {
    world.RegisterScene(0, "MainMenu", [contentDir](engine::Scene& s) { BuildMenuScene(s, contentDir); });
    world.RegisterScene(1, "Gameplay", [contentDir](engine::Scene& s) { BuildMatchScene(s, contentDir); });
}

}  // namespace game
