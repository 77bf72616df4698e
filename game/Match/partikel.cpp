/*
 * Scales an object in step with its distance from the main camera: with a multiplier of 2, a
 * distance of 5 gives a scale of 10.
 */
#include "game/Match/partikel.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/media/Camera.h"

namespace game {

void partikel::OnLateFrame(const engine::FrameTime&) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        if (!warnedCamera) {
            engine::Log::Warning("Effect '{}': no main camera, scale kept", object().name());
            warnedCamera = true;
        }
        return;
    }
    // Rearms the warning, so each later loss of the camera is logged once instead of every frame.
    warnedCamera = false;
    const float s =
        engine::Distance(camera->transform().position(), transform().position()) * scaleMultiplier;
    transform().SetLocalScale(engine::Vec3(s));
}

}  // namespace game
