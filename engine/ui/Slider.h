#pragma once
// A bar with a value in [minValue, maxValue]: the fill rectangle stretches
// from the start to the value and the handle sits at it. Values set from
// code or by pressing and dragging along the bar are clamped (and rounded
// with wholeNumbers); onValueChanged fires when the value changes. Changing
// the range re-clamps the value. Health bars and stat rows use it as a
// display only (interactable false).
#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;    // its anchors follow the value along the direction
    Ref<RectTransform> handleRect;  // its anchors sit at the value
    SliderDirection direction = SliderDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float minValue() const { return minV; }
    float maxValue() const { return maxV; }
    bool wholeNumbers() const { return whole; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    float value() const { return current; }
    void SetValue(float v);  // clamps; notifies when the value changes
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    void UpdateVisuals();

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 pixel);
    float minV = 0.0f;
    float maxV = 1.0f;
    float current = 0.0f;
    bool whole = false;
    // Lifecycle
    void OnCreate() override;
};

}  // namespace engine
