#pragma once
// The GPU copies of meshes and textures. A mesh or texture is uploaded the
// first time it is drawn and again when its version changes; its slot is
// found through its gpuHandle and checked against the owner it was made
// for, so a copied or new object never borrows another's buffers. Sweep
// frees the copies of objects that no longer exist.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/media/Mesh.h"
#include "engine/media/Texture.h"

namespace app {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
};

class GpuCache {
public:
    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // Meshes read per-copy matrices (attributes 4 to 7) from instanceBuffer.
    void Init(GLuint instanceBuffer);
    void Destroy();

    // Null for a mesh whose arrays disagree (logged once per mesh).
    const GpuMesh* Mesh(const std::shared_ptr<engine::Mesh>& mesh);
    // 0 for a texture without pixels.
    GLuint Texture(const std::shared_ptr<engine::Texture>& texture);
    void Sweep();

private:
    struct MeshSlot {
        std::weak_ptr<engine::Mesh> owner;
        GpuMesh gpu;
        bool invalid = false;
        bool used = false;
    };
    struct TextureSlot {
        std::weak_ptr<engine::Texture> owner;
        GLuint texture = 0;
        bool used = false;
    };

    GLuint instances = 0;
    std::vector<MeshSlot> meshes;       // gpuHandle - 1
    std::vector<TextureSlot> textures;  // gpuHandle - 1
    std::vector<float> vertexScratch;
    std::vector<uint8_t> rowScratch;

    void Upload(engine::Mesh& mesh, MeshSlot& slot);
    void Upload(engine::Texture& texture, TextureSlot& slot);
};

}  // namespace app
