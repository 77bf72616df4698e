/*
 * Keeps the world matrices of one mesh's copies and a list of the enabled components. Each way of
 * changing the count goes through Capped first, so the vector stays within the capacity reserved
 * in the constructor and doesn't reallocate.
 */
#include "engine/media/InstancedMesh.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/media/EnabledList.h"

namespace engine {
namespace {
EnabledList<InstancedMesh>& List() {
    static EnabledList<InstancedMesh> list;
    return list;
}
}  // namespace

InstancedMesh::InstancedMesh() { instances.reserve(kMaxInstances); }
InstancedMesh::~InstancedMesh() { List().Remove(this); }

int InstancedMesh::Capped(size_t wanted) {
    if (wanted > static_cast<size_t>(kMaxInstances)) {
        // Warns once per component, since SetMatrices may run every frame. 1500 asked for returns
        // 1023 each time, but logs only the first.
        if (!warnedOverflow) {
            Log::Warning(
                "Instanced mesh on '{}': {} copies asked for, {} drawn (one draw call's "
                "limit); split them over more components",
                object().name(), wanted, kMaxInstances);
            warnedOverflow = true;
        }
        return kMaxInstances;
    }
    return static_cast<int>(wanted);
}

void InstancedMesh::SetMatrices(std::span<const Mat4> matrices) {
    const int n = Capped(matrices.size());
    instances.assign(matrices.begin(), matrices.begin() + n);
}

void InstancedMesh::SetMatrix(int index, const Mat4& matrix) {
    if (index < 0 || index >= instanceCount()) {
        Log::Error("Instanced mesh on '{}': copy {} set, but it has {}", object().name(), index,
                   instanceCount());
        return;
    }
    instances[static_cast<size_t>(index)] = matrix;
}

void InstancedMesh::SetInstanceCount(int count) {
    // Negative counts become 0 before the cast; cast straight to size_t, -1 would turn huge and be
    // capped to 1023 copies.
    instances.resize(static_cast<size_t>(Capped(static_cast<size_t>(std::max(0, count)))),
                     Mat4(1.0f));
}

const std::vector<InstancedMesh*>& InstancedMesh::Enabled() { return List().Items(); }
void InstancedMesh::OnEnable() { List().Add(this); }
void InstancedMesh::OnDisable() { List().Remove(this); }

}  // namespace engine
