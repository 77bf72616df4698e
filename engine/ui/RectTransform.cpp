/*
 * Keeps an element's anchors, pivot, size and anchored position, and writes the resulting place to
 * its Transform. Rectangles are worked out on demand by climbing the parents, in a frame whose
 * origin is the element's own pivot. The setters follow one pattern: Sync takes in moves made
 * directly on the Transform, the fields change, then ApplyToTransform writes the position. The
 * screen queries call Refresh first so that the ancestors' Transforms are current too.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

// If the last written position was (10, 20) and the Transform now says (15, 20), the anchored
// position gains (5, 0). Before the first write there is nothing to compare with.
void RectTransform::Sync() const {
    if (!hasWritten) return;
    const Vec3 lp = transform().localPosition();
    if (lp != written) {
        anchored += Vec2(lp.x - written.x, lp.y - written.y);
        written = lp;
    }
}

Vec2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    Sync();
    aMin = v;
    ApplyToTransform();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    Sync();
    aMax = v;
    ApplyToTransform();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Sync();
    aMin = min;
    aMax = max;
    ApplyToTransform();
}
void RectTransform::SetPivot(Vec2 v) {
    Sync();
    piv = v;
    ApplyToTransform();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    Sync();
    delta = v;
    ApplyToTransform();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Without this call first, the Sync inside ApplyToTransform would add an outside move on top
    // of the new value.
    Sync();
    anchored = v;
    ApplyToTransform();
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    Sync();
    aMin = aMax = anchor;
    piv = pivotAt;
    // Both anchors are the same point, so the size delta is the whole size.
    delta = size;
    anchored = position;
    ApplyToTransform();
}

void RectTransform::Stretch(float left, float right, float top, float bottom) {
    Sync();
    aMin = Vec2(0.0f);
    aMax = Vec2(1.0f);
    // With left 10, right 30 and a centred pivot in a parent 200 wide, the width is 160 and
    // anchored x is 5 - 15 = -10.
    delta = Vec2(-(left + right), -(top + bottom));
    // The pivot point of the inset rectangle, measured from the anchor reference.
    anchored = Vec2(left * (1.0f - piv.x) - right * piv.x, bottom * (1.0f - piv.y) - top * piv.y);
    ApplyToTransform();
}

void RectTransform::SetSize(Vec2 size) {
    Sync();
    const UiRect p = parentRect();
    // Stretched over a parent 200 wide, a size of 150 stores a delta of -50; if the parent grows
    // to 300, the element becomes 250 wide.
    delta = size - (aMax - aMin) * p.size;
    ApplyToTransform();
}

void RectTransform::SetSizeAlong(int axis, float size) {
    Sync();
    const UiRect p = parentRect();
    const int a = axis == 0 ? 0 : 1;
    delta[a] = size - (aMax[a] - aMin[a]) * p.size[a];
    ApplyToTransform();
}

// The other axis keeps its values. The size is the final length only when both anchors are equal,
// as LayoutGroup::PlaceChild passes them.
void RectTransform::SetAlongAxis(int axis, float anchorMinAt, float anchorMaxAt, float size,
                                 float position) {
    Sync();
    const int a = axis == 0 ? 0 : 1;
    aMin[a] = anchorMinAt;
    aMax[a] = anchorMaxAt;
    delta[a] = size;
    anchored[a] = position;
    ApplyToTransform();
}

RectTransform* RectTransform::parentElement() const {
    const Transform* p = transform().parent();
    return p ? p->object().GetComponent<RectTransform>() : nullptr;
}

// Only the topmost ancestor is asked, so the result is null when that object has no Canvas.
Canvas* RectTransform::canvas() const {
    const Transform* t = &transform();
    while (t->parent()) t = t->parent();
    return t->object().GetComponent<Canvas>();
}

UiRect RectTransform::parentRect() const {
    const Transform* p = transform().parent();
    if (!p) return UiRect{};
    if (auto* rt = p->object().GetComponent<RectTransform>()) return rt->rect();
    if (auto* c = p->object().GetComponent<Canvas>()) {
        Vec2 s = c->size();
        return UiRect{-s * 0.5f, s};
    }
    return UiRect{};
}

UiRect RectTransform::rect() const {
    if (!transform().parent()) {
        if (auto* c = object().GetComponent<Canvas>()) {
            Vec2 s = c->size();
            return UiRect{-s * 0.5f, s};
        }
    }
    const UiRect p = parentRect();
    // Margins larger than the parent would make the size negative, so it stops at zero.
    const Vec2 size = glm::max((aMax - aMin) * p.size + delta, Vec2(0.0f));
    return UiRect{-piv * size, size};
}

// In a parent from -100 to 100, anchors 0.25 and 0.75 span -50 to 50, and a pivot of 0 picks -50.
Vec2 RectTransform::AnchorReference(const UiRect& p) const {
    const Vec2 lo = p.min + aMin * p.size;
    const Vec2 hi = p.min + aMax * p.size;
    return lo + (hi - lo) * piv;
}

void RectTransform::ApplyToTransform() {
    if (!transform().parent() && object().GetComponent<Canvas>()) {
        // A root canvas takes its placement from the screen, not from anchors.
        object().GetComponent<Canvas>()->ApplyScreen();
        return;
    }
    Sync();
    const Vec2 ref = AnchorReference(parentRect());
    Vec3 lp = transform().localPosition();
    lp.x = ref.x + anchored.x;
    lp.y = ref.y + anchored.y;
    transform().SetLocalPosition(lp);
    // Remembering this position is what lets the next Sync tell an outside move from our own; z is
    // kept as it was.
    written = lp;
    hasWritten = true;
}

// Recursion reaches the highest connected element first, so each parent is placed before its child
// reads it.
void RectTransform::Refresh() {
    if (RectTransform* parent = parentElement()) {
        parent->Refresh();
    } else if (const Transform* p = transform().parent()) {
        if (auto* c = p->object().GetComponent<Canvas>()) c->ApplyScreen();
    }
    ApplyToTransform();
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    // Although const, this query writes the Transforms of the element and its ancestors.
    const_cast<RectTransform*>(this)->Refresh();
    const UiRect r = rect();
    const Mat4 m = transform().LocalToWorldMatrix();
    auto at = [&](Vec2 p) {
        Vec4 w = m * Vec4(p.x, p.y, 0.0f, 1.0f);
        return Vec2(w.x, w.y);
    };
    // Corners run from the lower left through the lower right, upper right and upper left in the
    // element's own frame.
    return {at(r.min), at(Vec2(r.max().x, r.min.y)), at(r.max()), at(Vec2(r.min.x, r.max().y))};
}

// For a rotated element this is the upright box around its corners, larger than the element
// itself.
UiRect RectTransform::ScreenRect() const {
    auto c = ScreenCorners();
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return UiRect{lo, hi - lo};
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    const_cast<RectTransform*>(this)->Refresh();
    Vec3 l = transform().InverseTransformPoint(Vec3(pixel.x, pixel.y, transform().position().z));
    return Vec2(l.x, l.y);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
    const_cast<RectTransform*>(this)->Refresh();
    Vec3 w = transform().TransformPoint(Vec3(local.x, local.y, 0.0f));
    return Vec2(w.x, w.y);
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel) const {
    // The test is made in the element's own frame, so it follows rotation, unlike one against
    // ScreenRect.
    return rect().Contains(ScreenToLocal(pixel));
}

}  // namespace engine
