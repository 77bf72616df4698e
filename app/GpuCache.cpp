/*
 * Keeps OpenGL copies of the engine's meshes and textures, uploading one when it is first asked
 * for and again when its version has moved on. Each asset stores the number of its slot, while the
 * slot holds only a weak reference back, so the cache keeps nothing alive and Sweep can delete
 * what has lost its owner. Init has to run before the first mesh is uploaded, and all the calls
 * that touch OpenGL need the context to be current.
 */
#include "app/GpuCache.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace app {
namespace {
constexpr GLuint kInstanceAttribute = 4;  // a mat4 takes attributes 4, 5, 6 and 7

// Finds the asset's slot or claims one. Handles are the index plus one, so slot 2 is handle 3 and
// 0 means none. The reference holds only until a later call adds a slot, which may move them all.
template <typename Slot, typename Thing>
Slot& SlotFor(std::vector<Slot>& slots, const std::shared_ptr<Thing>& thing, bool& fresh) {
    const uint32_t h = thing->gpuHandle;
    if (h > 0 && h <= slots.size() && slots[h - 1].owner.lock() == thing) {
        fresh = false;
        return slots[h - 1];
    }
    // Looks at used, not at the owner: a slot whose asset died still holds OpenGL names until
    // Sweep deletes them.
    auto it = std::find_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.used; });
    if (it == slots.end()) {
        slots.emplace_back();
        it = slots.end() - 1;
    }
    it->used = true;
    it->owner = thing;
    thing->gpuHandle = static_cast<uint32_t>(it - slots.begin()) + 1;
    thing->gpuVersion = 0;
    fresh = true;
    return *it;
}
}  // namespace

GpuCache::~GpuCache() { Destroy(); }

// Each vertex array records this buffer when it is created, so a later Init does not reach meshes
// already uploaded.
void GpuCache::Init(GLuint instanceBuffer) { instances = instanceBuffer; }

void GpuCache::Destroy() {
    for (MeshSlot& s : meshes) {
        if (s.gpu.vao) glDeleteVertexArrays(1, &s.gpu.vao);
        if (s.gpu.vertexBuffer) glDeleteBuffers(1, &s.gpu.vertexBuffer);
        if (s.gpu.indexBuffer) glDeleteBuffers(1, &s.gpu.indexBuffer);
    }
    for (TextureSlot& s : textures) {
        if (s.texture) glDeleteTextures(1, &s.texture);
    }
    // With the lists empty, the destructor's call after an explicit Destroy makes no OpenGL calls.
    meshes.clear();
    textures.clear();
}

void GpuCache::Upload(engine::Mesh& mesh, MeshSlot& slot) {
    const std::string problem = mesh.Validate();
    if (!problem.empty()) {
        // Logged only when the mesh turns invalid, not again for each further broken version.
        if (!slot.invalid) engine::Log::Error("Mesh '{}' is not drawn: {}", mesh.name, problem);
        slot.invalid = true;
        return;
    }
    slot.invalid = false;
    if (!slot.gpu.vao) {
        glGenVertexArrays(1, &slot.gpu.vao);
        glGenBuffers(1, &slot.gpu.vertexBuffer);
        glGenBuffers(1, &slot.gpu.indexBuffer);
        glBindVertexArray(slot.gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, slot.gpu.vertexBuffer);
        // A vertex is 8 floats, 32 bytes: position at byte 0, normal at 12, texture coordinates at
        // 24.
        const GLsizei stride = 8 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(6 * sizeof(float)));
        // glVertexAttribPointer captures the buffer bound at that moment, so from here the
        // attributes read the shared instance buffer. The matrix columns start at bytes 0, 16, 32
        // and 48, and the divisor of 1 advances them once per instance.
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        for (GLuint c = 0; c < 4; ++c) {
            glEnableVertexAttribArray(kInstanceAttribute + c);
            glVertexAttribPointer(kInstanceAttribute + c, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 16,
                                  reinterpret_cast<void*>(sizeof(float) * 4 * c));
            glVertexAttribDivisor(kInstanceAttribute + c, 1);
        }
        // This binding is stored in the vertex array, which is why the branch below needs only to
        // bind the array before the index upload.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, slot.gpu.indexBuffer);
    } else {
        glBindVertexArray(slot.gpu.vao);
    }
    vertexScratch.resize(mesh.positions.size() * 8);
    // Normals and uvs are read with the position's index, so each needs an entry for every
    // position.
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        float* v = &vertexScratch[i * 8];
        std::memcpy(v, &mesh.positions[i], sizeof(float) * 3);
        std::memcpy(v + 3, &mesh.normals[i], sizeof(float) * 3);
        std::memcpy(v + 6, &mesh.uvs[i], sizeof(float) * 2);
    }
    glBindBuffer(GL_ARRAY_BUFFER, slot.gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexScratch.size() * sizeof(float)),
                 vertexScratch.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    slot.gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
}

const GpuMesh* GpuCache::Mesh(const std::shared_ptr<engine::Mesh>& mesh) {
    if (!mesh) return nullptr;
    bool fresh = false;
    MeshSlot& slot = SlotFor(meshes, mesh, fresh);
    if (fresh) slot.invalid = false;
    if (mesh->gpuVersion != mesh->version) {
        Upload(*mesh, slot);
        // Recorded even when Upload refused the mesh, so a broken one is not validated again until
        // its version changes.
        mesh->gpuVersion = mesh->version;
    }
    // The pointer leads into the slot list: use it before asking for another mesh, which may grow
    // the list, and before Sweep.
    return slot.invalid || slot.gpu.indexCount == 0 ? nullptr : &slot.gpu;
}

void GpuCache::Upload(engine::Texture& t, TextureSlot& slot) {
    // Four bytes a pixel, multiplied as size_t so large sides do not overflow int. A refused
    // texture keeps its earlier upload, or 0 if it had none.
    if (t.width <= 0 || t.height <= 0 ||
        t.pixels.size() < static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4) {
        return;
    }
    if (!slot.texture) glGenTextures(1, &slot.texture);
    // Pixels are kept top row first; OpenGL's first row is the bottom (v = 0).
    const size_t row = static_cast<size_t>(t.width) * 4;
    rowScratch.resize(row * static_cast<size_t>(t.height));
    for (int y = 0; y < t.height; ++y) {
        // With a height of 3, row 0 lands in row 2 and row 1 stays put.
        std::memcpy(&rowScratch[static_cast<size_t>(t.height - 1 - y) * row],
                    &t.pixels[static_cast<size_t>(y) * row], row);
    }
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rowScratch.data());
    if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Without mipmaps the chain is limited to level 0; otherwise a mipmapping filter would find
    // the texture incomplete. 1000 is OpenGL's own default and leaves the full chain usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, t.mipmaps ? 1000 : 0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

GLuint GpuCache::Texture(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) return 0;
    bool fresh = false;
    TextureSlot& slot = SlotFor(textures, texture, fresh);
    if (texture->gpuVersion != texture->version) {
        Upload(*texture, slot);
        texture->gpuVersion = texture->version;
    }
    return slot.texture;
}

void GpuCache::Sweep() {
    for (MeshSlot& s : meshes) {
        if (!s.used || !s.owner.expired()) continue;
        if (s.gpu.vao) glDeleteVertexArrays(1, &s.gpu.vao);
        if (s.gpu.vertexBuffer) glDeleteBuffers(1, &s.gpu.vertexBuffer);
        if (s.gpu.indexBuffer) glDeleteBuffers(1, &s.gpu.indexBuffer);
        // The slot is blanked, not erased: erasing would shift the later ones and break the
        // handles that living assets hold.
        s = MeshSlot{};
    }
    for (TextureSlot& s : textures) {
        if (!s.used || !s.owner.expired()) continue;
        if (s.texture) glDeleteTextures(1, &s.texture);
        s = TextureSlot{};
    }
}

}  // namespace app
