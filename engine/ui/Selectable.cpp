/*
 * Pointer events only set or clear pressedNow; OnLateFrame picks the goal colour, disabled before
 * pressed, and eases the graphic's tint toward it.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(object());
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (isInteractable()) pressedNow = true;
}

void Selectable::OnPointerUp(const PointerEvent&) { pressedNow = false; }

UiGraphic* Selectable::Target() const {
    if (UiGraphic* g = targetGraphic.Get()) return g;
    return GetComponent<UiGraphic>();
}

void Selectable::OnDisable() {
    pressedNow = false;
    if (UiGraphic* g = Target()) g->tint = colours.normal;
    currentTint = colours.normal;
    // Makes the next OnLateFrame take its goal colour at once instead of fading.
    tintStarted = false;
}

void Selectable::OnLateFrame(const FrameTime& t) {
    UiGraphic* g = Target();
    if (!g) return;
    const Vec4 goal = !isInteractable() ? colours.disabled : pressedNow ? colours.pressed : colours.normal;
    if (!tintStarted || colours.fadeDuration <= 0.0f) {
        currentTint = goal;
        tintStarted = true;
    } else {
        const float k = std::min(1.0f, t.unscaledDeltaTime / colours.fadeDuration);
        // Closes a share of the remaining gap: a quarter per frame at 0.02 s with a fade of 0.08.
        // That only approaches the goal, so the snap below finishes it.
        currentTint += (goal - currentTint) * k;
        if (glm::length(goal - currentTint) < 0.002f) currentTint = goal;
    }
    g->tint = currentTint;
}

}  // namespace engine
