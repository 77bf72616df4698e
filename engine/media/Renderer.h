#pragma once
// What every drawn component has: a material. sharedMaterial() reads the
// material as it is shared; material() is for writing and gives this
// renderer its own copy the first time (a new default material when there
// was none), so changes never reach other objects. After that both return
// the copy. The front end draws only enabled renderers of active objects.
#include <memory>

#include "engine/core/Component.h"
#include "engine/media/Material.h"

namespace engine {

class Renderer : public Component {
public:
    const std::shared_ptr<Material>& sharedMaterial() const { return mat; }
    // Shares `material` (null for none); a copy made by material() is dropped.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    Material& material();
    bool hasOwnMaterial() const { return ownsMaterial; }

private:
    std::shared_ptr<Material> mat;
    bool ownsMaterial = false;
};

}  // namespace engine
