/*
 * Keeps the check graphic's enabled state in step with the value and notifies only from SetIsOn,
 * when the value differs.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/UiGraphic.h"

namespace engine {

void Toggle::ShowGraphic() {
    if (UiGraphic* g = graphic.Get()) g->SetEnabled(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    ShowGraphic();
}

void Toggle::SetIsOn(bool value) {
    if (value == on) {
        ShowGraphic();
        return;
    }
    SetIsOnWithoutNotify(value);
    // Comes last because a listener may destroy the toggle.
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (isInteractable()) SetIsOn(!on);
}

}  // namespace engine
