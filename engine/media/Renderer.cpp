/*
 * Copies the shared material on the first write access; assigning a shared one clears the
 * ownership flag, so the next write copies again.
 */
#include "engine/media/Renderer.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    mat = std::move(material);
    ownsMaterial = false;
}

Material& Renderer::material() {
    if (!ownsMaterial) {
        mat = mat ? std::make_shared<Material>(*mat) : std::make_shared<Material>();
        if (!mat->name.empty()) mat->name += " (Instance)";
        ownsMaterial = true;
    }
    return *mat;
}

}  // namespace engine
