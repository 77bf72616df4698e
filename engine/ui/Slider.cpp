/*
 * The setters and pointer input all end in Set, which clamps the value, mirrors it in the anchors
 * of the fill and the handle, and then notifies. A press or drag gets there by turning its
 * position into a 0..1 share of the track.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamped(float v) const {
    // The bounds may be given in either order, but std::clamp needs the lower one first.
    const float lo = std::min(minV, maxV), hi = std::max(minV, maxV);
    v = std::clamp(v, lo, hi);
    return whole ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamped(v);
    const bool changed = next != current;
    current = next;
    // Runs even if the value is unchanged, because a new bound moves its share: 5 sits at 0.5 in
    // 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(current);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
void Slider::SetMinValue(float v) {
    minV = v;
    Set(current, true);
}
void Slider::SetMaxValue(float v) {
    maxV = v;
    Set(current, true);
}
void Slider::SetWholeNumbers(bool v) {
    whole = v;
    Set(current, true);
}

float Slider::normalizedValue() const {
    if (maxV == minV) return 0.0f;
    // Also holds for reversed bounds: 8 between 10 and 0 gives -2 / -10 = 0.2.
    return Clamp01((current - minV) / (maxV - minV));
}

void Slider::SetNormalizedValue(float t) { SetValue(minV + (maxV - minV) * Clamp01(t)); }

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (RectTransform* f = fillRect.Get()) {
        Vec2 lo = f->anchorMin(), hi = f->anchorMax();
        // At n = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. The other axis keeps its
        // anchors.
        lo[axis] = reversed ? 1.0f - n : 0.0f;
        hi[axis] = reversed ? 1.0f : n;
        f->SetAnchors(lo, hi);
    }
    if (RectTransform* h = handleRect.Get()) {
        Vec2 lo = h->anchorMin(), hi = h->anchorMax();
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        h->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vec2 pixel) {
    // Measures the parent of the fill or handle, since their anchors are shares of it and the fill
    // itself changes with the value.
    const RectTransform* area = nullptr;
    if (RectTransform* f = fillRect.Get()) area = f->parentElement();
    if (!area) {
        if (RectTransform* h = handleRect.Get()) area = h->parentElement();
    }
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    const UiRect r = area->rect();
    const Vec2 local = area->ScreenToLocal(pixel);
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const int axis = horizontal ? 0 : 1;
    if (r.size[axis] <= 0.0f) return;
    float t = Clamp01((local[axis] - r.min[axis]) / r.size[axis]);
    // Mirrors the share as UpdateVisuals does, so a press at 0.7 from the left sets 0.3 and the
    // handle lands under the pointer.
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (isInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (isInteractable()) SetFromPointer(e.position);
}

void Slider::OnCreate() { UpdateVisuals(); }

}  // namespace engine
