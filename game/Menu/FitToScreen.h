#pragma once
// Keeps a menu screen whole on windows shaped unlike the 16:9 it was laid
// out for (a 20:9 phone, a 4:3 tablet): every frame it shrinks the screen's
// panel evenly, about its pivot, until the panel and a margin fit inside
// the canvas; it never grows it. Sits on a panel anchored on the centre of
// a parent that fills the canvas; frame callback, before the layout pass.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class FitToScreen : public engine::Component {
public:
    float margin = 24.0f;  // canvas units kept free between the panel and the window's edges

    // The scale (at most 1) that fits a panel of `size`, centred `offset`
    // from the canvas's centre, inside `canvas` with `margin` on each side.
    static float ScaleFor(engine::Vec2 size, engine::Vec2 offset, engine::Vec2 canvas, float margin);
    void Fit();  // applies the scale now

private:
    // Lifecycle
    void OnEnable() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
