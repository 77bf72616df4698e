#pragma once
// The spinner of a loading panel: turns `animObject` one full turn about z
// every `rotationDuration` seconds, endlessly, at an even speed. The turn
// belongs to the object: it ends when the object or this component goes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/tween/TweenHandle.h"

namespace game {

class LoadingScene : public engine::Component {
public:
    static constexpr float kDefaultRotationDuration = 2.0f;

    engine::Ref<engine::Object> animObject;          // the object that turns
    float rotationDuration = kDefaultRotationDuration;  // seconds a turn
    bool rotateClockwise = true;                     // +360 about z when true, else -360

    const engine::TweenHandle& spin() const { return spinTween; }

private:
    engine::TweenHandle spinTween;

    // Lifecycle
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace game
