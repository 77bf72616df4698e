/*
 * Turns pointer events into the button's UiEvents, testing interactability for presses and clicks
 * but pressedNow for releases, so a release without a press raises nothing.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (isInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent& e) {
    if (!isInteractable()) return;
    Selectable::OnPointerDown(e);
    onPointerDown.Invoke();
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (!pressedNow) return;
    Selectable::OnPointerUp(e);
    onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (isInteractable()) onClick.Invoke();
}

}  // namespace engine
