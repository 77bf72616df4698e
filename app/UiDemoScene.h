#pragma once
// A small screen that shows the UI toolkit at work: a rounded panel with a
// rich-text title and an inline sprite, a dropdown, a slider, a toggle, a
// code field, a scrolling row of cards and a Play button that bounces the
// panel. The window's screenshot test draws it; the game may list it as a
// scene of its own for looking at the look of the UI.
namespace engine {
class Scene;
class World;
}  // namespace engine

namespace app {

void BuildUiDemoScene(engine::Scene& scene);
// Registers the demo as scene `index` of the world.
void RegisterUiDemoScene(engine::World& world, int index);

}  // namespace app
