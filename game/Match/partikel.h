#pragma once
// Keeps an effect about the same size on screen: after every frame its
// object's local scale becomes the distance from the main camera times
// scaleMultiplier, on all three axes. Without a main camera the scale is
// left as it is. Late-frame callback.
#include "engine/core/Component.h"

namespace game {

class partikel : public engine::Component {
public:
    float scaleMultiplier = 2.0f;  // scale per metre of distance to the camera

private:
    bool warnedCamera = false;

    // Lifecycle
    void OnLateFrame(const engine::FrameTime& t) override;
};

}  // namespace game
