#pragma once
// An on/off switch: a click flips isOn, shows or hides its check graphic and
// tells onValueChanged. Setting the value from code notifies too, unless
// set without notify.
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Toggle : public Selectable {
public:
    Ref<UiGraphic> graphic;  // the check mark, enabled while on
    UiEvent<bool> onValueChanged;

    bool isOn() const { return on; }
    void SetIsOn(bool value);  // notifies when it changes
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& e) override;

private:
    void ShowGraphic();
    bool on = true;
};

}  // namespace engine
