/*
 * Answers what the CanvasGroups above an object add up to, by walking from the object itself to
 * its root on each call. Nothing is cached, so changed groups count at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

float CanvasGroup::AlphaAt(const Object& object) {
    float a = 1.0f;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->object().GetComponents<CanvasGroup>()) {
            // Two nested groups at 0.5 give 0.25; a disabled group leaves the product alone.
            if (g->enabled()) a *= g->alpha;
        }
    }
    return a;
}

bool CanvasGroup::InteractableAt(const Object& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->object().GetComponents<CanvasGroup>()) {
            // One enabled locked group decides for the whole branch; a parent cannot unlock it.
            if (g->enabled() && !g->interactable) return false;
        }
    }
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Object& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->object().GetComponents<CanvasGroup>()) {
            if (g->enabled() && !g->blocksRaycasts) return false;
        }
    }
    return true;
}

}  // namespace engine
