#pragma once
// One target point of the point game: turns its face toward the flyer's
// standing place, shows its distance, and when the player's kite (collider
// tagged "Player") flies into its trigger volume tells the point game and
// removes itself. Start and trigger callbacks.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"

namespace game {

class RaceGame;

class TitikPoinGame : public engine::Component {
public:
    engine::Ref<engine::Label> textDistance;
    engine::Ref<RaceGame> manager;
    engine::Vec3 posisiBerdiriOrang{0.0f, 1.8f, -10.0f};  // the flyer's standing place, world

    void Inisialisasi(RaceGame* managerScript);

private:
    bool consumed = false;
    // Lifecycle
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
