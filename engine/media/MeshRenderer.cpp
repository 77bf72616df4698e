/*
 * Forwards enabling and disabling to one list shared by all mesh renderers, created on first use;
 * the destructor also removes the renderer, so no dangling pointer stays in it.
 */
#include "engine/media/MeshRenderer.h"

#include "engine/media/EnabledList.h"

namespace engine {
namespace {
EnabledList<MeshRenderer>& List() {
    static EnabledList<MeshRenderer> list;
    return list;
}
}  // namespace

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

MeshRenderer::~MeshRenderer() { List().Remove(this); }

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return List().Items(); }
void MeshRenderer::OnEnable() { List().Add(this); }
void MeshRenderer::OnDisable() { List().Remove(this); }

}  // namespace engine
