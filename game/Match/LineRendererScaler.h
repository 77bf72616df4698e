#pragma once
// Keeps a line about as wide on screen at any distance: after every frame
// its width becomes the distance from the camera to the line's object times
// widthAtDistance, the same at both ends. Without a line it takes the one on
// its own object; without a camera, the main camera. Late-frame callback.
#include "engine/core/Component.h"
#include "engine/media/Camera.h"
#include "engine/media/LineRenderer.h"

namespace game {

class LineRendererScaler : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRenderer;  // the line whose width is set
    engine::Ref<engine::Camera> cam;                 // the camera whose distance counts
    float widthAtDistance = 0.02f;                   // width per metre of distance

private:
    bool warnedLine = false;
    bool warnedCamera = false;

    // Lifecycle
    void OnLateFrame(const engine::FrameTime& t) override;
};

}  // namespace game
