/*
 * Starts an endless linear z rotation on the target object and keeps its handle, which OnDestroy
 * uses to stop it. Without a target no tween is made, and a turn time that cannot be used gives
 * way to the default.
 */
#include "game/Menu/LoadingScene.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/tween/Tweens.h"

namespace game {

void LoadingScene::OnStart() {
    engine::Object* target = animObject.Get();
    if (!target) {
        engine::Log::Warning("LoadingScene on '{}': nothing to turn", object().name());
        return;
    }
    float duration = rotationDuration;
    // Written as a negated comparison so that NaN is caught along with zero and negative times;
    // infinity passes that test and needs isfinite.
    if (!(duration > 0.0f) || !std::isfinite(duration)) {
        engine::Log::Warning("LoadingScene on '{}': a turn of {} s cannot be; {} s is used", object().name(),
                             duration, kDefaultRotationDuration);
        duration = kDefaultRotationDuration;
    }
    const float angle = rotateClockwise ? 360.0f : -360.0f;
    spinTween = engine::Tweens::Rotate(*target, {0.0f, 0.0f, angle}, duration, engine::RotateMode::FullAngle)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart);
}

void LoadingScene::OnDestroy() {
    // The tween targets the turning object; that object may outlive this component.
    spinTween.Kill();
}

}  // namespace game
