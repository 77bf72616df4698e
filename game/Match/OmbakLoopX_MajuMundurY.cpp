/*
 * Computes the texture offset afresh from game time each frame and adds nothing up, so no error
 * builds up, but changing a speed while running makes the water jump.
 */
#include "game/Match/OmbakLoopX_MajuMundurY.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace game {

void OmbakLoopX_MajuMundurY::OnStart() {
    rend = GetComponent<engine::Renderer>();
    if (!rend) {
        engine::Log::Warning("Water '{}': no renderer to scroll", object().name());
        warnedRenderer = true;
    }
}

void OmbakLoopX_MajuMundurY::OnFrame(const engine::FrameTime& t) {
    engine::Renderer* r = rend.Get();
    if (!r) {
        if (!warnedRenderer) {
            engine::Log::Warning("Water '{}': its renderer is gone", object().name());
            warnedRenderer = true;
        }
        return;
    }
    // In double: game time keeps growing and float loses the fraction.
    const double scroll = t.time * static_cast<double>(speedX);
    // Subtracting the floor leaves the fraction for negative speeds too: a scroll of -0.25 gives
    // 0.75.
    const float x = engine::Clamp01(static_cast<float>(scroll - std::floor(scroll)));
    // Shifts the sine from -1..1 to 0..1, so y swings between 0 and jarakMajuMundurY and starts
    // halfway.
    const float y = jarakMajuMundurY *
                    (static_cast<float>(std::sin(t.time * static_cast<double>(kecepatanOmbakY))) + 1.0f) *
                    0.5f;
    r->material().mainTextureOffset = engine::Vec2(x, y);
}

}  // namespace game
