/*
 * Keeps the loading panel in step with a scene load: one helper clears it after a failure, the
 * other delays the scene's entry.
 */
#include "game/Menu/SceneLoadBehindPanel.h"

namespace game {

bool TakeDownAfterFailedLoad(const engine::World& world, engine::Object* loadingPanel) {
    if (world.IsLoadPending()) return false;
    if (loadingPanel) loadingPanel->SetActive(false);
    return true;
}

// The pointer is taken by value so that the routine's own copy keeps the load alive across its
// waits.
engine::Routine ActivateWhenReady(std::shared_ptr<engine::SceneLoad> load, float minimumSeconds) {
    load->allowSceneActivation = false;
    co_await engine::WaitSeconds{minimumSeconds};
    while (load->progress < 0.9f) co_await engine::WaitFrame{};
    load->allowSceneActivation = true;
}

}  // namespace game
