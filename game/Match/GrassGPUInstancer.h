#pragma once
// A field of grass drawn in one instanced draw call: at start it scatters
// grassCount blades over a rectangle centred on its object (each turned by
// a whole number of degrees about the vertical and scaled by 0.8 to 1.2)
// and hands the placements to an instanced mesh on its own object, which
// draws them every frame. The layout is made once: moving the object later
// does not move the grass, and drawing allocates nothing. One draw call
// takes at most 1023 blades; a larger count is cut to that, with a log line
// (a bigger field takes more instancers). Start and frame callbacks.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/media/InstancedMesh.h"
#include "engine/media/Material.h"
#include "engine/media/Mesh.h"

namespace game {

class GrassGPUInstancer : public engine::Component {
public:
    static constexpr int kMaxGrass = engine::InstancedMesh::kMaxInstances;

    std::shared_ptr<engine::Mesh> grassMesh;          // the blade or tuft
    std::shared_ptr<engine::Material> grassMaterial;  // drawn instanced
    int grassCount = 1000;                            // 0..1023
    engine::Vec2 areaSize{50.0f, 50.0f};              // width along x, depth along z, metres
    std::vector<engine::Mat4> matrices;               // one world placement per blade

    // Scatters the blades (four random draws each: x, z, degrees, scale)
    // and hands them to the instanced mesh. Called at start.
    void SetupInstances();

    // The draw call, once started.
    engine::InstancedMesh* instancer() const { return drawer.Get(); }

private:
    engine::Ref<engine::InstancedMesh> drawer;
    bool warnedAssets = false;

    void SyncDrawer();

    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
