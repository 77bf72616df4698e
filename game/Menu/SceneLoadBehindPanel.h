#pragma once
// Loading the next scene behind a loading panel, shared by the menu screens
// that start a match.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace game {

// After a scene load that could not start (the world has logged why): takes
// the loading panel down again unless another load is under way and still
// needs it. Returns whether the menu is the player's again.
bool TakeDownAfterFailedLoad(const engine::World& world, engine::Object* loadingPanel);

// Holds a started load until at least `minimumSeconds` of game time have
// passed and the scene is ready, then lets it in.
engine::Routine ActivateWhenReady(std::shared_ptr<engine::SceneLoad> load, float minimumSeconds);

}  // namespace game
