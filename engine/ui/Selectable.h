#pragma once
// Base of the widgets the player presses: an interactable flag, the graphic
// whose tint shows the normal, pressed and disabled looks (faded over
// fadeDuration of unscaled time), and the press state. A widget is usable
// when it is interactable, enabled, active and no canvas group above it is
// locked. Sits beside its target graphic (an Image) on the widget's object.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class UiGraphic;

struct ColourBlock {
    Vec4 normal{1.0f};
    Vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Vec4 disabled{0.62f, 0.62f, 0.62f, 0.55f};
    float fadeDuration = 0.08f;  // seconds of unscaled time
};

class Selectable : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<UiGraphic> targetGraphic;  // unset: the first graphic on the same object
    ColourBlock colours;

    bool isInteractable() const;
    bool isPressed() const { return pressedNow; }
    bool TakesPress() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

protected:
    bool pressedNow = false;

private:
    UiGraphic* Target() const;
    Vec4 currentTint{1.0f};
    bool tintStarted = false;
    // Lifecycle
    void OnDisable() override;
    void OnLateFrame(const FrameTime& t) override;
};

}  // namespace engine
