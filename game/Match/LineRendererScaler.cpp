/*
 * Finds its line and camera when needed, then writes a flat curve and puts the distance-based
 * width in the multiplier. A line found on the object is kept, while the main camera is looked up
 * again each frame, so a change of main camera is followed.
 */
#include "game/Match/LineRendererScaler.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace game {

void LineRendererScaler::OnLateFrame(const engine::FrameTime&) {
    if (!lineRenderer) {
        lineRenderer = GetComponent<engine::LineRenderer>();
        if (!lineRenderer) {
            if (!warnedLine) {
                engine::Log::Warning("Line scaler '{}': no line renderer", object().name());
                warnedLine = true;
            }
            return;
        }
    }
    engine::Camera* camera = cam.Get();
    if (!camera) {
        camera = engine::Camera::Main();
        if (!warnedCamera) {
            engine::Log::Warning("Line scaler '{}': no camera set, {}", object().name(),
                                 camera ? "the main camera used" : "and no main camera");
            warnedCamera = true;
        }
        if (!camera) return;
    }
    engine::LineRenderer& line = *lineRenderer;
    const float width = engine::Distance(camera->transform().position(),
                                         line.transform().position()) *
                        widthAtDistance;
    // Start and end alike: a flat curve of 1 under the width.
    static constexpr std::array<engine::CurveKey, 2> kFlat{{{0.0f, 1.0f}, {1.0f, 1.0f}}};
    // Written every frame, so a taper given to the line elsewhere does not last.
    line.widthCurve.SetKeys(kFlat);
    line.widthMultiplier = width;
}

}  // namespace game
