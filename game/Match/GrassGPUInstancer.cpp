/*
 * Builds one matrix per blade at start, hands the list to the instanced mesh, and from then on
 * only keeps the mesh, material and enabled state in step each frame. Changing grassCount or
 * areaSize after start has no effect until SetupInstances runs again. The drawer must exist before
 * the layout is made, because SetupInstances and SyncDrawer both reach it through the same
 * reference.
 */
#include "game/Match/GrassGPUInstancer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

using engine::Mat4;
using engine::Vec3;

void GrassGPUInstancer::OnStart() {
    drawer = GetComponent<engine::InstancedMesh>();
    if (!drawer) drawer = &object().AddComponent<engine::InstancedMesh>();
    SetupInstances();
}

void GrassGPUInstancer::SetupInstances() {
    int count = grassCount;
    if (count > kMaxGrass) {
        engine::Log::Warning("Grass '{}': {} blades asked for, {} placed (one draw call's limit)",
                             object().name(), count, kMaxGrass);
        count = kMaxGrass;
    }
    matrices.clear();
    // A negative count would turn into a huge size_t here; skipping the reserve lets the loop run
    // zero times and leaves the list empty.
    if (count > 0) matrices.reserve(static_cast<size_t>(count));
    const Vec3 centre = transform().position();
    // areaSize holds full widths: 50 gives offsets from -25 to 25 around the centre.
    const float halfX = areaSize.x * 0.5f;
    const float halfZ = areaSize.y * 0.5f;
    for (int i = 0; i < count; ++i) {
        const float x = engine::Random::Range(-halfX, halfX);
        const float z = engine::Random::Range(-halfZ, halfZ);
        const int degrees = engine::Random::Range(0, 360);
        const float scale = engine::Random::Range(0.8f, 1.2f);
        // Applied right to left: the blade is scaled and turned about its own origin, then moved
        // into place. Turning after the move would swing it around the world origin instead. Only
        // the object's position enters the matrix, not its rotation or scale.
        matrices.push_back(glm::translate(Mat4(1.0f), centre + Vec3(x, 0.0f, z)) *
                           glm::mat4_cast(engine::AngleAxis(static_cast<float>(degrees),
                                                            engine::axis::kUp)) *
                           glm::scale(Mat4(1.0f), Vec3(scale)));
    }
    if (engine::InstancedMesh* d = drawer.Get()) d->SetMatrices(matrices);
    SyncDrawer();
}

void GrassGPUInstancer::OnFrame(const engine::FrameTime&) { SyncDrawer(); }

// The draw call follows the mesh and material as they are now; without
// either, or without blades, nothing is drawn.
void GrassGPUInstancer::SyncDrawer() {
    engine::InstancedMesh* d = drawer.Get();
    if (!d) return;
    if (d->mesh != grassMesh) d->mesh = grassMesh;
    if (d->sharedMaterial() != grassMaterial) d->SetSharedMaterial(grassMaterial);
    const bool drawable = grassMesh && grassMaterial && d->instanceCount() > 0;
    // The flag is never cleared, so the warning appears once even if an asset comes and goes.
    if ((!grassMesh || !grassMaterial) && !warnedAssets) {
        engine::Log::Warning("Grass '{}': no {}, nothing drawn", object().name(),
                             grassMesh ? "material" : "mesh");
        warnedAssets = true;
    }
    if (d->enabled() != drawable) d->SetEnabled(drawable);
}

}  // namespace game
