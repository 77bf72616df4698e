/*
 * Keeps a list of enabled lights, filled and emptied by the lifecycle calls, and picks the main
 * one from it.
 */
#include "engine/media/Light.h"

#include "engine/core/Object.h"
#include "engine/media/EnabledList.h"

namespace engine {
namespace {
EnabledList<Light>& List() {
    static EnabledList<Light> list;
    return list;
}
}  // namespace

Light::~Light() { List().Remove(this); }

Vec3 Light::direction() const { return transform().forward(); }

Light* Light::Main() {
    // Takes the first directional light in list order; null when none is enabled, so callers must
    // check.
    for (Light* l : List().Items()) {
        if (l->type == LightType::Directional) return l;
    }
    return nullptr;
}

const std::vector<Light*>& Light::Enabled() { return List().Items(); }
void Light::OnEnable() { List().Add(this); }
void Light::OnDisable() { List().Remove(this); }

}  // namespace engine
