#include "game/Menu/FitToScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

float FitToScreen::ScaleFor(engine::Vec2 size, engine::Vec2 offset, engine::Vec2 canvas, float margin) {
    float scale = 1.0f;
    const float room[2] = {canvas.x / 2 - margin - std::fabs(offset.x), canvas.y / 2 - margin - std::fabs(offset.y)};
    const float half[2] = {size.x / 2, size.y / 2};
    for (int axis = 0; axis < 2; ++axis) {
        if (half[axis] <= 0.0f) continue;
        scale = std::min(scale, room[axis] / half[axis]);
    }
    // A window too small for any panel still gets one a player can see.
    return std::clamp(scale, 0.1f, 1.0f);
}

void FitToScreen::Fit() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Canvas* canvas = rect->canvas();
    // Only a panel on the centre of a full-window parent; one stretched over
    // its parent already follows the window's shape.
    const engine::Vec2 centre{0.5f, 0.5f};
    if (!canvas || rect->anchorMin() != centre || rect->anchorMax() != centre) return;
    const engine::UiRect own = rect->rect();
    // The panel sits on the canvas's centre (a centred anchor and pivot), so
    // its anchored position is its offset from the middle of the window.
    const float s = ScaleFor(own.size, rect->anchoredPosition() + own.center(), canvas->size(), margin);
    transform().SetLocalScale({s, s, 1.0f});
}

void FitToScreen::OnEnable() { Fit(); }

void FitToScreen::OnFrame(const engine::FrameTime&) { Fit(); }

}  // namespace game
