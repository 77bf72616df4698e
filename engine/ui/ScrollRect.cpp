/*
 * Scrolling shifts the content's anchored position, with content and viewport compared in the
 * viewport's frame. Drags, the wheel and the glide go through Move, which clamps and notifies;
 * SetNormalized and the per-frame correction work out their own target and call MoveRaw. OnDrag
 * gathers the movement made, and OnLateFrame turns it into velocity, then spends that as a glide
 * after release.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const RectTransform* ScrollRect::View() const {
    if (const RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::ComputeBounds(Bounds& b) const {
    const RectTransform* view = View();
    const RectTransform* c = content.Get();
    if (!view || !c) return false;
    const UiRect vr = view->rect();
    b.viewMin = vr.min;
    b.viewMax = vr.max();
    auto corners = c->ScreenCorners();
    // All four corners are folded into the bounds because a rotated or mirrored content need not
    // have its bottom left corner as the minimum.
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec2& p : corners) {
        const Vec2 l = view->ScreenToLocal(p);
        lo = glm::min(lo, l);
        hi = glm::max(hi, l);
    }
    b.contentMin = lo;
    b.contentMax = hi;
    return true;
}

void ScrollRect::MoveRaw(Vec2 d) {
    RectTransform* c = content.Get();
    const RectTransform* view = View();
    if (!c || !view || d == Vec2(0.0f)) return;
    // From the viewport's frame into the frame the content's position is in.
    const RectTransform* parent = c->parentElement();
    Vec2 inParent = d;
    if (parent && parent != view) {
        // Converts two points and subtracts them, so the frames' origins cancel and only the
        // displacement is left.
        const Vec2 a = view->LocalToScreen(Vec2(0.0f)), b = view->LocalToScreen(d);
        inParent = parent->ScreenToLocal(b) - parent->ScreenToLocal(a);
    } else if (!parent) {
        return;
    }
    c->SetAnchoredPosition(c->anchoredPosition() + inParent);
}

Vec2 ScrollRect::Move(Vec2 d) {
    if (!horizontal) d.x = 0.0f;
    if (!vertical) d.y = 0.0f;
    Bounds b;
    if (!ComputeBounds(b)) return Vec2(0.0f);
    const Vec2 range = b.range();
    Vec2 moved(0.0f);
    for (int a = 0; a < 2; ++a) {
        if (d[a] == 0.0f) continue;
        // The content's lower edge may travel between viewMin - range and viewMin.
        const float lo = b.viewMin[a] - range[a];
        const float hi = b.viewMin[a];
        // With a view of 0..100 and content 300 tall the range is 200, so the lower edge stays
        // within -200..0. From -150 a move of -80 stops at -200 and reports -50.
        const float next = std::clamp(b.contentMin[a] + d[a], std::min(lo, hi), hi);
        moved[a] = next - b.contentMin[a];
        if (range[a] <= 0.0f) moved[a] = 0.0f;
    }
    if (moved != Vec2(0.0f)) {
        MoveRaw(moved);
        onValueChanged.Invoke(normalizedPosition());
    }
    return moved;
}

// Without bounds or a usable range the stored value is returned, which also avoids dividing by
// almost zero. With a range of 200 and the content's lower edge 150 below the view's, the result
// is 0.75.
float ScrollRect::Normalized(int a) const {
    Bounds b;
    if (!ComputeBounds(b)) return stored[a];
    const float range = b.range()[a];
    if (range <= 0.001f) return stored[a];
    return Clamp01((b.viewMin[a] - b.contentMin[a]) / range);
}

void ScrollRect::SetNormalized(int a, float value) {
    value = Clamp01(value);
    // Stored before the bounds are known, so the value is kept even when there is no content to
    // move yet.
    stored[a] = value;
    Bounds b;
    if (!ComputeBounds(b)) return;
    const float range = b.range()[a];
    float target;
    if (range > 0.0f) {
        target = b.viewMin[a] - value * range;
    } else {
        // Nothing to scroll: the content rests at the left or the top.
        target = a == 0 ? b.viewMin.x : b.viewMax.y - (b.contentMax.y - b.contentMin.y);
    }
    Vec2 d(0.0f);
    d[a] = target - b.contentMin[a];
    if (std::abs(d[a]) > 1e-4f) {
        MoveRaw(d);
        onValueChanged.Invoke(normalizedPosition());
    }
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
Vec2 ScrollRect::normalizedPosition() const { return Vec2(Normalized(0), Normalized(1)); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalized(0, v); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalized(1, v); }
void ScrollRect::SetNormalizedPosition(Vec2 v) {
    // The axes are set one after the other, so listeners may be called twice, the first time with
    // the old y.
    SetNormalized(0, v.x);
    SetNormalized(1, v.y);
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    vel = Vec2(0.0f);
    dragMoved = Vec2(0.0f);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    const RectTransform* view = View();
    if (!view) return;
    // Converting the previous and the current pointer position gives the movement in viewport
    // units. Adding what Move returns, not d, keeps a drag against an edge from building up speed.
    const Vec2 d = view->ScreenToLocal(e.position) - view->ScreenToLocal(e.position - e.delta);
    dragMoved += Move(d);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging = false;
    if (!inertia) vel = Vec2(0.0f);
}

void ScrollRect::OnScroll(const PointerEvent& e) {
    Vec2 d(0.0f);
    if (vertical) {
        d.y = -e.scroll * scrollSensitivity;
    } else {
        d.x = e.scroll * scrollSensitivity;
    }
    Move(d);
}

void ScrollRect::OnLateFrame(const FrameTime& t) {
    const float dt = t.unscaledDeltaTime;
    if (dragging) {
        if (dt > 0.0f) {
            const Vec2 now = dragMoved / dt;
            // Blends toward the latest speed: at a dt of 0.02 it closes a fifth of the gap.
            // Holding the pointer still therefore lets the velocity die down before release.
            vel += (now - vel) * std::min(1.0f, dt * 10.0f);
        }
        dragMoved = Vec2(0.0f);
        return;
    }
    if (inertia && dt > 0.0f && vel != Vec2(0.0f)) {
        // The power makes the slowing independent of frame rate: two frames of 0.5 s leave the
        // same share as one of 1 s.
        vel *= std::pow(decelerationRate, dt);
        const Vec2 want = vel * dt;
        const Vec2 moved = Move(want);
        for (int a = 0; a < 2; ++a) {
            if (std::abs(moved[a] - want[a]) > 1e-3f) vel[a] = 0.0f;  // stopped by an edge
        }
        if (glm::length(vel) < 1.0f) vel = Vec2(0.0f);
    } else if (!inertia) {
        vel = Vec2(0.0f);
    }
    // Keep the content in bounds when it or the viewport changed size.
    Bounds b;
    if (ComputeBounds(b)) {
        const Vec2 range = b.range();
        Vec2 fix(0.0f);
        for (int a = 0; a < 2; ++a) {
            if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
            float lo = b.viewMin[a] - range[a], hi = b.viewMin[a];
            if (range[a] <= 0.0f) lo = hi = (a == 0 ? b.viewMin.x : b.viewMax.y - (b.contentMax.y - b.contentMin.y));
            const float target = std::clamp(b.contentMin[a], lo, hi);
            fix[a] = target - b.contentMin[a];
        }
        // MoveRaw is used here, so this correction does not raise onValueChanged.
        if (std::abs(fix.x) > 1e-3f || std::abs(fix.y) > 1e-3f) MoveRaw(fix);
    }
}

}  // namespace engine
