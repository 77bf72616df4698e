#pragma once
// Draws one mesh many times in a single call, one world matrix per copy:
// the map's grass. At most kMaxInstances matrices per component (the limit
// of one draw call); more are dropped with a log line, so a bigger field
// takes several components. The matrix storage is made once, so setting
// matrices every frame allocates nothing.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/Mesh.h"
#include "engine/media/Renderer.h"

namespace engine {

class InstancedMesh : public Renderer {
public:
    static constexpr int kMaxInstances = 1023;

    std::shared_ptr<Mesh> mesh;

    InstancedMesh();
    ~InstancedMesh() override;

    // World matrices of the copies; replaces the previous ones.
    void SetMatrices(std::span<const Mat4> matrices);
    // Out of range (index >= instanceCount) logs and changes nothing.
    void SetMatrix(int index, const Mat4& matrix);
    void SetInstanceCount(int count);  // clamped to 0..kMaxInstances; new ones are identity
    int instanceCount() const { return static_cast<int>(instances.size()); }
    std::span<const Mat4> matrices() const { return instances; }

    static const std::vector<InstancedMesh*>& Enabled();

private:
    std::vector<Mat4> instances;  // capacity kMaxInstances from the start
    bool warnedOverflow = false;

    int Capped(size_t wanted);
    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
