#pragma once
// The tutorial's single target point: when the player's kite (collider
// tagged "Player") flies into its trigger volume it tells the tutorial and
// removes itself. Trigger callback.
#include "engine/core/Component.h"

namespace game {

class TutorialUIManager;

class TitikPoin : public engine::Component {
public:
    engine::Ref<TutorialUIManager> tutor;

private:
    bool consumed = false;
    // Lifecycle
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
