/*
 * Fits a root canvas to the window, then has LayoutRebuilder bring the elements below it up to
 * date. The root Transform is set first in each pass.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/media/Input.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

Vec2 Canvas::screenSize() const {
    if (screenSizeOverride.x > 0.0f && screenSizeOverride.y > 0.0f) return screenSizeOverride;
    Vec2 s = Input::Get().screenSize();
    // At least one pixel each way, so ScaleFor takes the logarithm of a positive ratio and size()
    // never divides by zero.
    return Vec2(std::max(1.0f, s.x), std::max(1.0f, s.y));
}

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, float match) {
    if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    // Blending logarithms makes doubling one side cancel halving the other. For 2400x1080 against
    // 1920x1080 at match 0.5, logW is 0.322 and logH 0, so the scale is exp2(0.161), about 1.118.
    const float logW = std::log2(screen.x / reference.x);
    const float logH = std::log2(screen.y / reference.y);
    return std::exp2(logW + (logH - logW) * Clamp01(match));
}

float Canvas::scaleFactor() const {
    return ScaleFor(screenSize(), referenceResolution, matchWidthOrHeight);
}

Vec2 Canvas::size() const { return screenSize() / scaleFactor(); }

void Canvas::ApplyScreen() {
    const Vec2 screen = screenSize();
    const float s = scaleFactor();
    Transform& t = transform();
    if (t.parent()) return;  // a canvas below another object is laid out as a plain element
    t.SetLocalPosition(Vec3(screen.x * 0.5f, screen.y * 0.5f, 0.0f));
    t.SetLocalRotation(IdentityQuat());
    t.SetLocalScale(Vec3(s, s, 1.0f));
}

void Canvas::UpdateLayout() {
    ApplyScreen();
    LayoutRebuilder::RebuildSubtree(object());
}

void Canvas::OnLateFrame(const FrameTime&) {
    if (!transform().parent()) UpdateLayout();
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
    std::vector<Canvas*> out;
    for (Object* root : scene.Roots()) {
        if (!root || !root->activeInHierarchy() || root->isBeingDestroyed()) continue;
        for (Canvas* c : root->GetComponents<Canvas>()) {
            if (c->isActiveAndEnabled()) {
                out.push_back(c);
                // A root enters the list once, through its first enabled canvas.
                break;
            }
        }
    }
    // Stable, so canvases with equal sortingOrder stay in root order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::ForceUpdateCanvases() {
    if (!World::HasCurrent()) return;
    for (Canvas* c : InDrawOrder(World::Current().activeScene())) c->UpdateLayout();
}

}  // namespace engine
