#pragma once
// Draws the running scene from the main camera into the current OpenGL
// framebuffer: the opaque and cut-out mesh renderers and instanced meshes
// with the main directional light, hemisphere ambient light and fog, the
// environment's gradient sky (baked into a cube map) in the pixels they
// left, then the blended things far to near: transparent meshes, camera-facing line strips and
// particle billboards. The world is left-handed; the camera's projection
// turns its forward into OpenGL's depth, and front faces are the clockwise
// ones. Nothing is allocated per frame once the scratch buffers have grown.
#include <epoxy/gl.h>

#include <optional>
#include <span>
#include <vector>

#include "app/GpuCache.h"
#include "app/ShaderProgram.h"
#include "engine/core/Math.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/Material.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Camera;
class InstancedMesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

namespace app {

class SceneRenderer {
public:
    SceneRenderer() = default;
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // False (logged) when a shader does not build.
    bool Init();
    void Destroy();
    // drawable: framebuffer pixels. `hidden`: rectangles of the framebuffer
    // (pixels from its bottom-left corner) that are painted over opaquely
    // afterwards; nothing is shaded there.
    void Draw(engine::Vec2 drawable, std::span<const engine::UiRect> hidden = {});
    int drawCalls() const { return calls; }

private:
    struct MeshUniforms {
        GLint model = -1, viewProj = -1, colour = -1, uvTransform = -1, lit = -1, alphaCutoff = -1;
        GLint lightDir = -1, lightColour = -1, ambientSky = -1, ambientEquator = -1,
              ambientGround = -1;
        GLint cameraPos = -1, fogColour = -1, fogRange = -1, texture = -1;
    };
    struct SpriteUniforms {
        GLint viewProj = -1, colour = -1, cameraPos = -1, fogColour = -1, fogRange = -1,
              texture = -1;
    };
    struct SkyColourUniforms {
        GLint top = -1, horizon = -1, ground = -1, exponent = -1;
        GLint tint = -1, sunDir = -1, sunColour = -1, sunSize = -1;
    };
    struct SkyUniforms {
        GLint invViewProj = -1, cameraPos = -1, sky = -1;
    };
    struct SkyBakeUniforms {
        SkyColourUniforms colour;
        GLint face = -1, faceSize = -1;
    };
    struct SunUniforms {
        SkyColourUniforms colour;
        GLint viewProj = -1, cameraPos = -1, across = -1, up = -1;
    };
    // What the baked sky was made from: a change bakes it again.
    struct SkyKey {
        engine::Vec4 top{0.0f}, horizon{0.0f}, ground{0.0f};
        float exponent = 1.0f;
        engine::Vec4 tint{1.0f};
        engine::Vec3 sunDir{0.0f};  // towards the sun
        engine::Vec3 sunColour{0.0f};
        float sunSize = 0.0f;  // radians; 0 for none
        bool operator==(const SkyKey&) const = default;
    };
    enum class Kind { Mesh, Line, Particles };
    struct Blended {
        float distance;  // metres from the camera, for sorting far to near
        Kind kind;
        const void* item;
    };
    struct Frame {
        engine::Mat4 viewProj{1.0f};
        engine::Vec3 eye{0.0f};
        engine::Vec3 right{1, 0, 0}, up{0, 1, 0};  // the camera's, for billboards
        engine::Vec3 lightDir{0, -1, 0};
        engine::Vec3 lightColour{0.0f};
        engine::Vec3 ambientSky{0.5f}, ambientEquator{0.5f}, ambientGround{0.5f};
        engine::Vec3 fogColour{0.0f};
        engine::Vec2 fogRange{1e9f, 2e9f};  // metres: start, end
        float metresPerPixel = 0.001f;      // across one pixel, one metre in front of the camera
    };

    // The mesh programs by [instanced][cutout]: only cutout materials pay
    // for a discard, which would turn off the early depth test of the rest.
    ShaderProgram meshPrograms[2][2];
    MeshUniforms meshU[2][2];
    const MeshUniforms* currentMesh = nullptr;  // the mesh program in use
    ShaderProgram spriteProgram, skyProgram, skyBakeProgram, sunProgram;
    SpriteUniforms spriteU;
    SkyUniforms skyU;
    SkyBakeUniforms bakeU;
    SunUniforms sunU;
    GLuint skyCube = 0;          // the gradient and the sun's glow in every direction
    GLuint skyFramebuffer = 0;   // draws into the cube's faces
    std::optional<SkyKey> bakedSky;  // what skyCube holds; none before the first bake
    GpuCache cache;
    GLuint samplers[2][2] = {};  // [clamp][nearest]
    GLuint whiteTexture = 0;
    GLuint instanceBuffer = 0;
    GLuint spriteVao = 0, spriteBuffer = 0;
    size_t spriteCapacity = 0;  // vertices the sprite buffer holds
    GLuint emptyVao = 0;
    std::vector<engine::LineVertex> sprites;
    std::vector<Blended> blended;
    std::vector<Blended> opaque;  // near to far, cutout after solid
    Frame frame;
    int calls = 0;
    int framesSinceSweep = 0;
    bool ready = false;

    void BeginFrame(const engine::Camera& camera);
    SkyKey SkyKeyOf(const engine::Material& sky) const;
    static void SetSkyColourUniforms(const SkyColourUniforms& u, const SkyKey& k);
    void BakeSky(const SkyKey& k, engine::Vec2 drawable);
    void DrawSky(const engine::Material& sky, const engine::Camera& camera, engine::Vec2 drawable);
    void SetFrameUniforms(const MeshUniforms& u);
    void UseMeshProgram(bool instanced, bool cutout);
    void SetMaterialState(const engine::Material& m, bool forceBlend);
    void BindTexture(const engine::Material& m);
    void DrawMeshRenderer(const engine::MeshRenderer& r);
    void DrawInstanced(const engine::InstancedMesh& r);
    void DrawLine(const engine::LineRenderer& r);
    void DrawParticles(const engine::ParticleSystem& p);
    void DrawSprites(const engine::Material& m, GLenum mode);
    static const engine::Material& MaterialOf(const std::shared_ptr<engine::Material>& m,
                                              bool blended);
};

}  // namespace app
