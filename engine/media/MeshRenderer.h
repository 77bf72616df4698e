#pragma once
// Draws a mesh with a material at its object's transform: a kite's body, the
// ground, props, water. Enabled ones on active objects are listed in
// Enabled() (in the order they were switched on) for the front end.
#include <memory>
#include <vector>

#include "engine/media/Mesh.h"
#include "engine/media/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);
    ~MeshRenderer() override;

    static const std::vector<MeshRenderer*>& Enabled();

private:
    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
