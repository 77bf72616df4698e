/*
 * Runs the layout of a subtree in two walks and answers the size questions that layout groups ask
 * about their children. FitPass works from the leaves up, then ArrangePass works from the root
 * down. The size queries nest: a group's preferred size can ask for those of its children, which
 * may be groups themselves.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Skipped(const Object& o) { return !o.activeInHierarchy() || o.isBeingDestroyed(); }

void FitPass(Object& o) {
    // An inactive or dying object ends the walk here, so its whole branch is left as it was.
    if (Skipped(o)) return;
    for (Transform* child : o.transform().Children()) FitPass(child->object());
    for (ContentSizeFitter* f : o.GetComponents<ContentSizeFitter>()) {
        if (f->enabled()) f->Fit();
    }
}

void ArrangePass(Object& o) {
    if (Skipped(o)) return;
    if (auto* rt = o.GetComponent<RectTransform>()) rt->ApplyToTransform();
    for (ContentSizeFitter* f : o.GetComponents<ContentSizeFitter>()) {
        if (f->enabled()) f->Fit();  // again, now that the parent has placed this element
    }
    // Only the first enabled group arranges; a second one would move the same children again. This
    // must come before the walk into the children, which need their new rectangles to arrange
    // their own content.
    for (LayoutGroup* g : o.GetComponents<LayoutGroup>()) {
        if (g->enabled()) {
            g->Arrange();
            break;
        }
    }
    for (Transform* child : o.transform().Children()) ArrangePass(child->object());
}

const LayoutElement* ElementOf(const Object& o) {
    for (LayoutElement* e : o.GetComponents<LayoutElement>()) {
        if (e->enabled()) return e;
    }
    return nullptr;
}

}  // namespace

bool LayoutRebuilder::IgnoresLayout(const Object& o) {
    const LayoutElement* e = ElementOf(o);
    return e && e->ignoreLayout;
}

// An enabled layout group wins over a label on the same object. When the result is false, size is
// left untouched.
bool LayoutRebuilder::ContentSize(const Object& o, int axis, float& size) {
    for (LayoutGroup* g : o.GetComponents<LayoutGroup>()) {
        if (g->enabled()) {
            size = g->PreferredSize(axis);
            return true;
        }
    }
    if (const Label* l = o.GetComponent<Label>(); l && l->enabled()) {
        size = axis == 0 ? l->preferredWidth() : l->preferredHeight();
        return true;
    }
    return false;
}

float LayoutRebuilder::PreferredSize(const RectTransform& element, int axis) {
    const Object& o = element.object();
    if (const LayoutElement* e = ElementOf(o)) {
        const float p = axis == 0 ? e->preferredWidth : e->preferredHeight;
        // Zero counts as a set size; only negative values fall through to the content.
        if (p >= 0.0f) return p;
    }
    float size = 0.0f;
    if (ContentSize(o, axis, size)) return size;
    return element.rect().size[axis == 0 ? 0 : 1];
}

float LayoutRebuilder::FlexibleSize(const RectTransform& element, int axis) {
    if (const LayoutElement* e = ElementOf(element.object())) {
        const float f = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        return f > 0.0f ? f : 0.0f;
    }
    return 0.0f;
}

void LayoutRebuilder::RebuildSubtree(Object& root) {
    FitPass(root);
    ArrangePass(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // Ancestors are brought up to date first, because the walk below starts at this element.
    rect.Refresh();
    RebuildSubtree(rect.object());
}

}  // namespace engine
