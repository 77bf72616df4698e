#pragma once
// Fades, locks or lets clicks through a whole branch of UI: its alpha
// multiplies every graphic below it, interactable false greys out and
// disables every widget below it, blocksRaycasts false lets the pointer
// pass through to what lies behind. Groups nest by multiplying / and-ing.
#include "engine/core/Component.h"

namespace engine {

class Object;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;           // 0 invisible .. 1 opaque
    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the enabled groups on the object and its parents.
    static float AlphaAt(const Object& object);
    static bool InteractableAt(const Object& object);
    static bool BlocksRaycastsAt(const Object& object);
};

}  // namespace engine
