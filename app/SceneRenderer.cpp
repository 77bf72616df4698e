/*
 * Draws the main camera's view with OpenGL. Init builds the programs, samplers and buffers, and
 * Draw does nothing until that has succeeded. Within a frame the order matters: BeginFrame fills
 * the shared frame values, then come opaque and cutout meshes, instanced meshes, the sky, and last
 * the blended meshes, lines and particles from far to near. Mesh and texture copies come from the
 * cache, which is swept now and then at the end of a frame. The draw methods hand GL state on to
 * one another, and currentMesh records which mesh program is bound, so code that binds another
 * program must reset it to null.
 */
#include "app/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/media/Camera.h"
#include "engine/media/Environment.h"
#include "engine/media/InstancedMesh.h"
#include "engine/media/Light.h"
#include "engine/media/MeshRenderer.h"
#include "engine/media/ParticleSystem.h"

namespace app {
namespace {

// --- Shaders ---------------------------------------------------------------

const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#ifdef INSTANCED
layout(location = 4) in mat4 aModel;
#else
uniform mat4 uModel;
#endif
uniform mat4 uViewProj;
uniform vec4 uUvTransform;  // tiling in xy, offset in zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
#ifdef INSTANCED
    mat4 model = aModel;
#else
    mat4 model = uModel;
#endif
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    // The inverse transpose up to scale (the cofactors), turned round when
    // the model mirrors: the normal is normalised per pixel, so this is
    // the same direction without a matrix inverse per vertex.
    mat3 m = mat3(model);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactors * aNormal * sign(dot(m[0], cofactors[0]));
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProj * world;
}
)";

// Shades lit and unlit meshes. uLightDir is used without normalising, so it must arrive with unit
// length. The ambient light follows the normal's height: n.y of 0.5 gives half equator and half
// sky, and n.y of -1 gives the ground colour alone. Discard is compiled in just for CUTOUT,
// because a shader that may discard can cost the GPU its early depth writes. Fog grows linearly:
// with a range of 10 to 60, a point 35 away gets 0.5. The max with 0.001 keeps an empty range from
// dividing by zero.
const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColour;
uniform int uLit;
uniform float uAlphaCutoff;
uniform vec3 uLightDir;    // where the light travels to
uniform vec3 uLightColour;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
out vec4 outColour;
void main() {
    vec4 base = texture(uTexture, vUv) * uColour;
#ifdef CUTOUT
    if (base.a < uAlphaCutoff) discard;
#endif
    vec3 colour = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        vec3 toLight = -uLightDir;
        float diffuse = max(dot(n, toLight), 0.0);
        vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y)
                                  : mix(uAmbientEquator, uAmbientGround, -n.y);
        vec3 view = normalize(uCameraPos - vWorld);
        // The 24th power by squaring: a software rasteriser pays dearly for pow().
        float h = max(dot(n, normalize(view + toLight)), 0.0);
        float h2 = h * h, h4 = h2 * h2, h8 = h4 * h4;
        float shine = diffuse > 0.0 ? h8 * h8 * h8 * 0.12 : 0.0;
        colour = colour * (ambient + uLightColour * diffuse) + uLightColour * shine;
    }
    float fog = clamp((distance(vWorld, uCameraPos) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    outColour = vec4(mix(colour, uFogColour, fog), base.a);
}
)";

// Sprite vertices arrive in world space, with their colour, because DrawLine and DrawParticles
// work out the corners on the CPU. So there is no model matrix here.
const char* kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColour;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Unlit: the texture, the material colour and the vertex colour are multiplied together. Fog
// changes the colour but keeps the alpha, so a distant sprite takes on the fog's colour without
// becoming more solid.
const char* kSpriteFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform vec4 uColour;
uniform vec3 uCameraPos;
uniform vec3 uFogColour;
uniform vec2 uFogRange;
out vec4 outColour;
void main() {
    vec4 c = texture(uTexture, vUv) * uColour * vColour;
    float fog = clamp((distance(vWorld, uCameraPos) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    outColour = vec4(mix(c.rgb, uFogColour, fog), c.a);
}
)";

// The sky shades most of the screen, so each of its pixels is one texture
// fetch: the gradient and the sun's glow are baked into a small cube map
// whenever they change, and the sun's disc, whose edge wants every pixel,
// is worked out exactly in a small quad drawn over it. The view ray is
// interpolated from the corners (it is linear across the screen) and the
// sun's angle comes from a chord, not an arc cosine.
const char* kSkyColour = R"(
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uGround;
uniform float uExponent;
uniform vec4 uTint;
uniform vec3 uSunDir;     // towards the sun
uniform vec3 uSunColour;
uniform float uSunSize;   // radians
vec3 SkyColour(vec3 dir) {
    float y = clamp(dir.y, -1.0, 1.0);
    float t = uExponent == 1.0 ? abs(y) : pow(abs(y), uExponent);
    vec4 c = mix(uHorizon, y >= 0.0 ? uTop : uGround, t);
    vec3 colour = c.rgb * uTint.rgb;
    if (uSunSize > 0.0) {
        float angle = length(dir - uSunDir);  // the chord: the angle, near the sun
        float glow = 0.35 * exp(-angle / (uSunSize * 6.0));
        float disc = 1.0 - smoothstep(uSunSize * 0.85, uSunSize, angle);
        colour = mix(colour, uSunColour, clamp(disc + glow, 0.0, 1.0));
    }
    return colour;
}
)";

// One face of the sky's cube map: every texel gets the colour of its direction.
const char* kSkyBakeVertex = R"(
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Turns a texel's centre into a direction, using GL's layout of cube map faces; a changed sign
// here would mirror or turn one face against its neighbours. For face 2 the middle of the face
// gives (0, 1, 0), straight up. The direction is normalised because SkyColour measures its chord
// to the sun between unit vectors.
const char* kSkyBakeFragment = R"(
uniform int uFace;   // +x, -x, +y, -y, +z, -z
uniform float uFaceSize;  // texels
out vec4 outColour;
void main() {
    vec2 st = gl_FragCoord.xy / uFaceSize * 2.0 - 1.0;
    float s = st.x, t = st.y;
    vec3 dir = uFace == 0 ? vec3(1.0, -t, -s)
             : uFace == 1 ? vec3(-1.0, -t, s)
             : uFace == 2 ? vec3(s, 1.0, t)
             : uFace == 3 ? vec3(s, -1.0, -t)
             : uFace == 4 ? vec3(s, -t, 1.0)
                          : vec3(-s, -t, -1.0);
    outColour = vec4(SkyColour(normalize(dir)), 1.0);
}
)";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole
// screen with no vertex buffer. With z equal to w its depth is exactly 1, the cleared value, so it
// passes a GL_LEQUAL test where nothing was drawn and would fail a GL_LESS one.
const char* kSkyVertex = R"(
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
out vec3 vRay;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInvViewProj * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPos;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ray needs no normalising, since a cube map lookup uses its direction and not its length.
const char* kSkyFragment = R"(
in vec3 vRay;
uniform samplerCube uSky;
out vec4 outColour;
void main() {
    outColour = vec4(texture(uSky, vRay).rgb, 1.0);
}
)";

// The square of sky around the sun, at the far plane: the exact colour.
const char* kSunVertex = R"(
uniform mat4 uViewProj;
uniform vec3 uSunDir;
uniform vec3 uCameraPos;
uniform vec3 uAcross;  // from the sun's centre to the side of the square
uniform vec3 uUp;      // and to its top
out vec3 vRay;
void main() {
    vec2 p = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    vRay = uSunDir + uAcross * p.x + uUp * p.y;
    vec4 clip = uViewProj * vec4(uCameraPos + vRay, 1.0);
    gl_Position = clip.xyww;
}
)";

// A point on the flat square lies further out than the unit sphere, so the ray is normalised
// before SkyColour measures its chord. Because the bake uses the same function, the square's rim
// matches the cube map around it.
const char* kSunFragment = R"(
in vec3 vRay;
out vec4 outColour;
void main() {
    outColour = vec4(SkyColour(normalize(vRay)), 1.0);
}
)";

// Near the middle of a face one texel spans about 2 / 256 = 0.0078 radians, so a sun with a radius
// of 0.04 is only some ten texels wide in the cube map. That is too coarse for its edge, hence the
// separate square.
constexpr int kSkyFaceSize = 256;  // texels along a side of a face of the sky's cube map
// The disc fades to nothing at one radius, so a factor above 1 keeps its whole soft edge inside
// the square. With a sun size of 0.04 the square reaches 0.05 radians from the centre.
constexpr float kSunSquare = 1.25f;  // half the side of the sun's square, in disc radii

// The four variants do not all use the same names: uModel does not exist under INSTANCED, and
// uAlphaCutoff is read only under CUTOUT. GL reports -1 as the location of such a name and ignores
// writes to -1.
void LoadMeshUniforms(const ShaderProgram& p, auto& u) {
    u.model = p.Uniform("uModel");
    u.viewProj = p.Uniform("uViewProj");
    u.colour = p.Uniform("uColour");
    u.uvTransform = p.Uniform("uUvTransform");
    u.lit = p.Uniform("uLit");
    u.alphaCutoff = p.Uniform("uAlphaCutoff");
    u.lightDir = p.Uniform("uLightDir");
    u.lightColour = p.Uniform("uLightColour");
    u.ambientSky = p.Uniform("uAmbientSky");
    u.ambientEquator = p.Uniform("uAmbientEquator");
    u.ambientGround = p.Uniform("uAmbientGround");
    u.cameraPos = p.Uniform("uCameraPos");
    u.fogColour = p.Uniform("uFogColour");
    u.fogRange = p.Uniform("uFogRange");
    u.texture = p.Uniform("uTexture");
}

void SetVec3(GLint at, const engine::Vec3& v) { glUniform3f(at, v.x, v.y, v.z); }
void SetVec4(GLint at, const engine::Vec4& v) { glUniform4f(at, v.x, v.y, v.z, v.w); }

// Serves both programs whose fragment shader begins with kSkyColour, so a uniform added to that
// text needs its lookup here and its value in SetSkyColourUniforms.
void LoadSkyColourUniforms(const ShaderProgram& p, auto& u) {
    u.top = p.Uniform("uTop");
    u.horizon = p.Uniform("uHorizon");
    u.ground = p.Uniform("uGround");
    u.exponent = p.Uniform("uExponent");
    u.tint = p.Uniform("uTint");
    u.sunDir = p.Uniform("uSunDir");
    u.sunColour = p.Uniform("uSunColour");
    u.sunSize = p.Uniform("uSunSize");
}

// Decides which queue a mesh joins in Draw. Cutout counts as opaque, since its pixels are either
// kept whole or dropped and can write depth. The two modes must stay the same as those
// SetMaterialState blends, or a mesh would be sorted one way and drawn the other.
bool IsBlended(const engine::Material& m) {
    return m.blend == engine::BlendMode::Transparent || m.blend == engine::BlendMode::Additive;
}

// About five seconds at 60 frames a second. Frames without a main camera do not count, as Draw
// returns before the counter.
constexpr int kFramesPerSweep = 300;  // frames between frees of dead meshes and textures

}  // namespace

// Deletes GL objects if Init succeeded, so the GL context must still be current here.
SceneRenderer::~SceneRenderer() { Destroy(); }

// Needs a current GL context. It stops at the first program that fails to build and returns false
// without setting ready.
bool SceneRenderer::Init() {
    // Builds the four variants of one shader pair. The indices are [instanced][cutout], as
    // UseMeshProgram reads them: [1][1] is "lit instanced cutout" with both defines, and [0][0]
    // has none.
    for (int instanced = 0; instanced < 2; ++instanced) {
        for (int cutout = 0; cutout < 2; ++cutout) {
            std::string name = instanced ? "lit instanced" : "lit";
            std::string defines = instanced ? "#define INSTANCED\n" : "";
            if (cutout) {
                name += " cutout";
                defines += "#define CUTOUT\n";
            }
            ShaderProgram& program = meshPrograms[instanced][cutout];
            if (!program.Build(name, kMeshVertex, kMeshFragment, defines)) return false;
            LoadMeshUniforms(program, meshU[instanced][cutout]);
        }
    }
    // SkyColour must stand before the main function that calls it, so the shared text goes first
    // in both strings.
    const std::string bakeFragment = std::string(kSkyColour) + kSkyBakeFragment;
    const std::string sunFragment = std::string(kSkyColour) + kSunFragment;
    if (!spriteProgram.Build("sprite", kSpriteVertex, kSpriteFragment) ||
        !skyProgram.Build("sky", kSkyVertex, kSkyFragment) ||
        !skyBakeProgram.Build("sky bake", kSkyBakeVertex, bakeFragment.c_str()) ||
        !sunProgram.Build("sun", kSunVertex, sunFragment.c_str())) {
        return false;
    }
    spriteU.viewProj = spriteProgram.Uniform("uViewProj");
    spriteU.colour = spriteProgram.Uniform("uColour");
    spriteU.cameraPos = spriteProgram.Uniform("uCameraPos");
    spriteU.fogColour = spriteProgram.Uniform("uFogColour");
    spriteU.fogRange = spriteProgram.Uniform("uFogRange");
    spriteU.texture = spriteProgram.Uniform("uTexture");
    skyU.invViewProj = skyProgram.Uniform("uInvViewProj");
    skyU.cameraPos = skyProgram.Uniform("uCameraPos");
    skyU.sky = skyProgram.Uniform("uSky");
    LoadSkyColourUniforms(skyBakeProgram, bakeU.colour);
    bakeU.face = skyBakeProgram.Uniform("uFace");
    bakeU.faceSize = skyBakeProgram.Uniform("uFaceSize");
    // uSunDir appears in both the vertex and the fragment shader of the sun program. After
    // linking, that is a single uniform, so the location loaded with the colour set also places
    // the square.
    LoadSkyColourUniforms(sunProgram, sunU.colour);
    sunU.viewProj = sunProgram.Uniform("uViewProj");
    sunU.cameraPos = sunProgram.Uniform("uCameraPos");
    sunU.across = sunProgram.Uniform("uAcross");
    sunU.up = sunProgram.Uniform("uUp");

    glGenTextures(1, &skyCube);
    glBindTexture(GL_TEXTURE_CUBE_MAP, skyCube);
    for (int face = 0; face < 6; ++face) {
        glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), 0, GL_RGBA8,
                     kSkyFaceSize, kSkyFaceSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    // The cube map has no smaller levels, and none are made after a bake.
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    // Lets linear filtering reach across the edges between faces; without it thin seams could show
    // in the sky.
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    glGenFramebuffers(1, &skyFramebuffer);
    // The new cube map holds undefined texels, so any remembered key is dropped and the first
    // DrawSky has to bake.
    bakedSky.reset();

    // The four samplers are indexed [clamp][nearest]. A bound sampler overrides the texture's own
    // wrap and filter settings, so materials that share a texture can still wrap it differently.
    glGenSamplers(4, &samplers[0][0]);
    for (int clamp = 0; clamp < 2; ++clamp) {
        for (int nearest = 0; nearest < 2; ++nearest) {
            GLuint s = samplers[clamp][nearest];
            const GLint wrap = clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
            glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
            glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
            glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER,
                                nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
            glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, nearest ? GL_NEAREST : GL_LINEAR);
        }
    }
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The samplers use mipmap filters, and a texture that lacks the levels it claims counts as
    // incomplete and reads as black. Limiting it to level 0 makes this single texel complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);

    glGenBuffers(1, &instanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Room for the largest instance count from the start. The buffer must exist before cache.Init,
    // which receives its name so that mesh vertex arrays can read per-copy matrices from it.
    glBufferData(GL_ARRAY_BUFFER, sizeof(engine::Mat4) * engine::InstancedMesh::kMaxInstances,
                 nullptr, GL_STREAM_DRAW);
    cache.Init(instanceBuffer);

    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteBuffer);
    glBindVertexArray(spriteVao);
    // glVertexAttribPointer records the buffer bound at the time of the call, so this bind must
    // come before the attribute setup. The buffer has no storage yet; DrawSprites allocates it
    // when there is something to draw.
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
    const GLsizei stride = sizeof(engine::LineVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::LineVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::LineVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(engine::LineVertex, colour)));
    glBindVertexArray(0);
    // For the sky and sun draws, which make their vertices from gl_VertexID. A core profile
    // refuses to draw with no vertex array bound, even when no attribute is read.
    glGenVertexArrays(1, &emptyVao);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    ready = true;
    return true;
}

// The ready flag makes a second call, or one before Init, do nothing. The GL context must be
// current when there is something to delete.
void SceneRenderer::Destroy() {
    if (!ready) return;
    cache.Destroy();
    glDeleteSamplers(4, &samplers[0][0]);
    glDeleteTextures(1, &whiteTexture);
    glDeleteBuffers(1, &instanceBuffer);
    glDeleteBuffers(1, &spriteBuffer);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteVertexArrays(1, &emptyVao);
    for (auto& row : meshPrograms) {
        for (ShaderProgram& program : row) program.Destroy();
    }
    // The programs are gone, so the next UseMeshProgram must not take its uniforms as already
    // bound and set.
    currentMesh = nullptr;
    spriteProgram.Destroy();
    skyProgram.Destroy();
    skyBakeProgram.Destroy();
    sunProgram.Destroy();
    glDeleteTextures(1, &skyCube);
    glDeleteFramebuffers(1, &skyFramebuffer);
    skyCube = skyFramebuffer = 0;
    bakedSky.reset();
    ready = false;
}

// The blended flag chooses just the fallback for a null material: white-textured lit for meshes,
// or unlit, blended and double-sided for lines and particles. A given material is returned as it
// is. The reference takes no share of ownership, so use it within the draw and do not store it.
// The fallbacks are built once, on first use.
const engine::Material& SceneRenderer::MaterialOf(const std::shared_ptr<engine::Material>& m,
                                                  bool blended) {
    static const engine::Material lit("Default");
    static const engine::Material line = [] {
        engine::Material l("Default Line");
        l.shader = engine::MaterialShader::Unlit;
        l.blend = engine::BlendMode::Transparent;
        l.doubleSided = true;
        return l;
    }();
    if (m) return *m;
    return blended ? line : lit;
}

// Must run before anything in the frame that measures a distance or sets uniforms, since the sort
// keys, the sky key and the shaders read what it stores in frame.
void SceneRenderer::BeginFrame(const engine::Camera& camera) {
    frame.viewProj = camera.ViewProjectionMatrix();
    const engine::Transform& t = camera.transform();
    frame.eye = t.position();
    frame.right = t.right();
    frame.up = t.up();
    // The size of one pixel at distance 1; multiplied by a distance it gives the pixel's size
    // there. With a 60 degree view and 1080 pixels, 2 * tan(30 degrees) / 1080 is about 0.00107,
    // so at distance 100 a pixel covers about 0.107. The clamp holds the half angle below 90
    // degrees, where the tangent has no finite value.
    frame.metresPerPixel =
        2.0f *
        std::tan(engine::Clamp(camera.fieldOfView, 0.01f, 179.0f) * engine::kDeg2Rad * 0.5f) /
        camera.pixelSize().y;
    if (const engine::Light* light = engine::Light::Main()) {
        frame.lightDir = light->direction();
        frame.lightColour = engine::Vec3(light->colour) * light->intensity;
    } else {
        // Without a light its colour is black, but the direction stays a unit vector so that the
        // shader's and the sky's arithmetic still holds.
        frame.lightDir = engine::Vec3(0, -1, 0);
        frame.lightColour = engine::Vec3(0.0f);
    }
    const engine::Environment* env = engine::Environment::Current();
    if (env) {
        frame.ambientSky = engine::Vec3(env->ambientSky);
        frame.ambientEquator = engine::Vec3(env->ambientEquator);
        frame.ambientGround = engine::Vec3(env->ambientGround);
    } else {
        frame.ambientSky = frame.ambientEquator = frame.ambientGround = engine::Vec3(0.5f);
    }
    if (env && env->fog) {
        frame.fogColour = engine::Vec3(env->fogColour);
        // Keeps the end beyond the start, so a scene with both set to 50 fogs fully between 50 and
        // 50.01.
        frame.fogRange = engine::Vec2(env->fogStart, std::max(env->fogEnd, env->fogStart + 0.01f));
    } else {
        // Fog that begins at 1e9 gives a factor of 0 at ordinary distances. The colour then has no
        // effect, which is why it is left unset here.
        frame.fogRange = engine::Vec2(1e9f, 2e9f);
    }
}

// glUniform calls write to the program in use, so the program that u belongs to must be bound
// first. Each program keeps its own uniform values, hence one upload per variant used.
void SceneRenderer::SetFrameUniforms(const MeshUniforms& u) {
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(frame.viewProj));
    SetVec3(u.lightDir, frame.lightDir);
    SetVec3(u.lightColour, frame.lightColour);
    SetVec3(u.ambientSky, frame.ambientSky);
    SetVec3(u.ambientEquator, frame.ambientEquator);
    SetVec3(u.ambientGround, frame.ambientGround);
    SetVec3(u.cameraPos, frame.eye);
    SetVec3(u.fogColour, frame.fogColour);
    glUniform2f(u.fogRange, frame.fogRange.x, frame.fogRange.y);
    glUniform1i(u.texture, 0);
}

// Binds a variant and uploads the frame's values only when it is not the current one, so a run of
// meshes with the same variant pays for it once. Draw sets currentMesh to null every frame it
// draws meshes; otherwise a variant left from the last frame would keep the old camera and light.
void SceneRenderer::UseMeshProgram(bool instanced, bool cutout) {
    const MeshUniforms* want = &meshU[instanced][cutout];
    if (want == currentMesh) return;
    meshPrograms[instanced][cutout].Use();
    SetFrameUniforms(*want);
    currentMesh = want;
}

// The forceBlend flag makes sprites blend even if their material is opaque. Blended surfaces are
// still tested against depth but do not write it, so one does not hide another drawn after it. The
// last setting stays in force, so code that clears depth later must turn the mask back on.
void SceneRenderer::SetMaterialState(const engine::Material& m, bool forceBlend) {
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    const bool additive = m.blend == engine::BlendMode::Additive;
    if (additive || m.blend == engine::BlendMode::Transparent || forceBlend) {
        glEnable(GL_BLEND);
        if (additive) {
            // Adds the source colour times its alpha and leaves the target's alpha alone. The
            // other branch mixes, and composites alpha as well: a source of 0.25 over an alpha of
            // 1 gives 0.25 + 0.75 = 1.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

void SceneRenderer::BindTexture(const engine::Material& m) {
    // The cache may upload at this point, so it is asked before the final bind to unit 0. No
    // texture, or one without pixels, gives 0 and falls back to the white texel, which leaves the
    // material's colour unchanged when multiplied.
    GLuint tex = m.mainTexture ? cache.Texture(m.mainTexture) : 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, tex ? tex : whiteTexture);
    const bool clamp = m.EffectiveWrap() == engine::TextureWrap::Clamp;
    const bool nearest = m.mainTexture && m.mainTexture->filter == engine::TextureFilter::Nearest;
    glBindSampler(0, samplers[clamp ? 1 : 0][nearest ? 1 : 0]);
}

// Gathers everything SkyColour depends on, so equal keys mean an equal picture and the bake can be
// skipped. Any new input to that shader function belongs in the key too, or the cube map would go
// stale. It reads frame.lightDir, so BeginFrame must have run.
SceneRenderer::SkyKey SceneRenderer::SkyKeyOf(const engine::Material& sky) const {
    SkyKey k;
    k.top = sky.sky.top;
    k.horizon = sky.sky.horizon;
    k.ground = sky.sky.ground;
    // An exponent of zero or less falls back to 1, a straight gradient, which also takes the
    // shader's branch without pow().
    k.exponent = sky.sky.exponent > 0.0f ? sky.sky.exponent : 1.0f;
    k.tint = sky.colour;
    k.sunDir = -frame.lightDir;
    k.sunColour = sky.sky.sunColour;
    // A size of 0 turns off both disc and glow in SkyColour, and makes DrawSky skip the square.
    k.sunSize = engine::Light::Main() ? std::max(0.0f, sky.sky.sunSize) : 0.0f;
    return k;
}

void SceneRenderer::SetSkyColourUniforms(const SkyColourUniforms& u, const SkyKey& k) {
    SetVec4(u.top, k.top);
    SetVec4(u.horizon, k.horizon);
    SetVec4(u.ground, k.ground);
    glUniform1f(u.exponent, k.exponent);
    SetVec4(u.tint, k.tint);
    SetVec3(u.sunDir, k.sunDir);
    SetVec3(u.sunColour, k.sunColour);
    glUniform1f(u.sunSize, k.sunSize);
}

// Runs in the middle of a frame, after the opaque meshes, so it has to put back the framebuffer,
// the viewport and the depth test that it changes. Blending, culling and depth writes stay off,
// and DrawSky sets those for itself.
void SceneRenderer::BakeSky(const SkyKey& k, engine::Vec2 drawable) {
    skyBakeProgram.Use();
    SetSkyColourUniforms(bakeU.colour, k);
    glUniform1f(bakeU.faceSize, static_cast<float>(kSkyFaceSize));
    glBindFramebuffer(GL_FRAMEBUFFER, skyFramebuffer);
    glViewport(0, 0, kSkyFaceSize, kSkyFaceSize);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(emptyVao);
    for (int face = 0; face < 6; ++face) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                               GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<GLenum>(face), skyCube,
                               0);
        glUniform1i(bakeU.face, face);
        // The triangle fills the viewport, so every texel of the face is overwritten and no clear
        // is needed.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++calls;
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X, 0,
                           0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
    glEnable(GL_DEPTH_TEST);
    // Recorded once the six faces are drawn, so later frames with the same key reuse them.
    bakedSky = k;
}

void SceneRenderer::DrawSky(const engine::Material& sky, const engine::Camera& camera,
                            engine::Vec2 drawable) {
    const SkyKey k = SkyKeyOf(sky);
    // A moving sun or a changing sky colour costs six extra draws in each frame where the key
    // differs.
    if (!bakedSky || !(*bakedSky == k)) BakeSky(k, drawable);
    skyProgram.Use();
    const engine::Mat4 inv = glm::inverse(frame.viewProj);
    glUniformMatrix4fv(skyU.invViewProj, 1, GL_FALSE, glm::value_ptr(inv));
    SetVec3(skyU.cameraPos, camera.transform().position());
    glUniform1i(skyU.sky, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, skyCube);
    // Removes the sampler that BindTexture left on unit 0, so the cube map is read with its own
    // linear filter and clamped edges.
    glBindSampler(0, 0);
    // Drawn after the opaque meshes at the far plane: it shades only the
    // pixels they left empty.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++calls;
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    const engine::Vec3 sun = engine::Normalized(k.sunDir);
    // With no sun to show, the sky program is still bound, so currentMesh is cleared on this way
    // out as well as at the end.
    if (k.sunSize <= 0.0f || sun == engine::Vec3(0.0f)) {
        currentMesh = nullptr;
        return;
    }
    // The disc over the baked sky, on a square facing the camera's eye;
    // skipped when the square lies wholly outside the view.
    const engine::Vec3 helper =
        std::abs(sun.y) < 0.9f ? engine::Vec3(0, 1, 0) : engine::Vec3(1, 0, 0);
    // The square lies at distance 1 from the eye, so the tangent of the angle gives half its side.
    // The cap of 1.2 radians keeps the tangent finite and positive (about 2.57) for a very large
    // sun.
    const float half = std::tan(std::min(k.sunSize * kSunSquare, 1.2f));
    // The helper axis must not run along the sun's direction, or this cross product would vanish.
    // That is why a sun with a height of 0.9 or more takes the x axis instead of y.
    const engine::Vec3 across = engine::Normalized(glm::cross(helper, sun)) * half;
    const engine::Vec3 up = engine::Normalized(glm::cross(sun, across)) * half;
    const engine::Vec3 eye = camera.transform().position();
    int outside[5] = {};  // corners beyond the left, right, bottom, top planes, and behind
    for (int i = 0; i < 4; ++i) {
        const engine::Vec3 corner = sun + across * ((i & 1) ? 1.0f : -1.0f) +
                                    up * ((i & 2) ? 1.0f : -1.0f);
        const engine::Vec4 c = frame.viewProj * engine::Vec4(eye + corner, 1.0f);
        // The comparisons are made in clip space without dividing by w, so they also hold for
        // corners behind the eye. Only when all four corners fail the same test is the square
        // surely out of view; two off the left and two off the right may still span the screen.
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.w <= 0.0f;
    }
    if (std::find(std::begin(outside), std::end(outside), 4) == std::end(outside)) {
        sunProgram.Use();
        SetSkyColourUniforms(sunU.colour, k);
        glUniformMatrix4fv(sunU.viewProj, 1, GL_FALSE, glm::value_ptr(frame.viewProj));
        SetVec3(sunU.cameraPos, eye);
        SetVec3(sunU.across, across);
        SetVec3(sunU.up, up);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++calls;
    }
    currentMesh = nullptr;
}

// Used for both opaque and blended meshes. A mesh the cache cannot provide is skipped without
// touching GL state for the draw.
void SceneRenderer::DrawMeshRenderer(const engine::MeshRenderer& r) {
    const GpuMesh* gpu = cache.Mesh(r.mesh);
    if (!gpu) return;
    const engine::Material& m = MaterialOf(r.sharedMaterial(), false);
    UseMeshProgram(false, m.blend == engine::BlendMode::Cutout);
    // Valid only after UseMeshProgram, which makes currentMesh point at the variant just chosen.
    const MeshUniforms& u = *currentMesh;
    SetMaterialState(m, false);
    BindTexture(m);
    const engine::Mat4 model = r.transform().LocalToWorldMatrix();
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
    SetVec4(u.colour, m.colour);
    glUniform4f(u.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glUniform1i(u.lit, m.shader == engine::MaterialShader::Lit ? 1 : 0);
    glUniform1f(u.alphaCutoff, m.blend == engine::BlendMode::Cutout ? m.alphaCutoff : -1.0f);
    glBindVertexArray(gpu->vao);
    // The null pointer means offset 0 in the index buffer, which the vertex array carries along
    // with its attributes.
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    ++calls;
}

// Draws one mesh many times in a single call. It differs from DrawMeshRenderer in taking its model
// matrices from instanceBuffer, through attributes 4 to 7, and so sets no uModel.
void SceneRenderer::DrawInstanced(const engine::InstancedMesh& r) {
    if (r.instanceCount() == 0) return;
    const GpuMesh* gpu = cache.Mesh(r.mesh);
    if (!gpu) return;
    const engine::Material& m = MaterialOf(r.sharedMaterial(), false);
    UseMeshProgram(true, m.blend == engine::BlendMode::Cutout);
    const MeshUniforms& u = *currentMesh;
    SetMaterialState(m, false);
    BindTexture(m);
    SetVec4(u.colour, m.colour);
    glUniform4f(u.uvTransform, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glUniform1i(u.lit, m.shader == engine::MaterialShader::Lit ? 1 : 0);
    glUniform1f(u.alphaCutoff, m.blend == engine::BlendMode::Cutout ? m.alphaCutoff : -1.0f);
    const auto matrices = r.matrices();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(engine::Mat4) * engine::InstancedMesh::kMaxInstances,
                 nullptr,
                 GL_STREAM_DRAW);  // a fresh store: no wait on the last draw's
    // The store holds kMaxInstances matrices, so the span must not be longer; GL rejects a write
    // past the end.
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(matrices.size_bytes()),
                    matrices.data());
    glBindVertexArray(gpu->vao);
    glDrawElementsInstanced(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(matrices.size()));
    ++calls;
}

// Draws what DrawLine or DrawParticles has put in the shared sprites list. The sprite program must
// already be in use with its frame uniforms set, which Draw sees to; here only the material's
// values are added.
void SceneRenderer::DrawSprites(const engine::Material& m, GLenum mode) {
    if (sprites.empty()) return;
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteBuffer);
    if (sprites.size() > spriteCapacity) {
        // Grows to at least double, so a slowly rising count does not reallocate each time: from
        // 1000, a need for 1200 gives 2000, and a need for 5000 gives 5000. The old contents may
        // be lost, as the whole list is written next.
        spriteCapacity = std::max(sprites.size(), spriteCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(spriteCapacity * sizeof(engine::LineVertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0,
                    static_cast<GLsizeiptr>(sprites.size() * sizeof(engine::LineVertex)),
                    sprites.data());
    SetMaterialState(m, true);
    // Must follow SetMaterialState, which turns culling on for a single-sided material; strips and
    // particles are to be seen from either side.
    glDisable(GL_CULL_FACE);
    BindTexture(m);
    SetVec4(spriteU.colour, m.colour);
    glDrawArrays(mode, 0, static_cast<GLsizei>(sprites.size()));
    ++calls;
}

// Lines are rebuilt for the current eye position at every draw, and the vertices come in pairs,
// one for each side of the strip.
void SceneRenderer::DrawLine(const engine::LineRenderer& r) {
    r.BuildStrip(frame.eye, sprites);
    // A strip thinner than a pixel breaks into dashes; it is drawn a pixel
    // wide instead and fainter by as much, which looks the same from afar.
    for (size_t i = 0; i + 1 < sprites.size(); i += 2) {
        engine::LineVertex& a = sprites[i];
        engine::LineVertex& b = sprites[i + 1];
        const engine::Vec3 mid = (a.position + b.position) * 0.5f;
        const float width = engine::Distance(a.position, b.position);
        const float pixel = engine::Distance(mid, frame.eye) * frame.metresPerPixel;
        // The test for zero width also guards the divisions by width below. For a width of 0.02
        // where a pixel covers 0.08, the half width is scaled by 4 and the alpha by 0.25.
        if (width >= pixel || width <= 0.0f) continue;
        const engine::Vec3 half = (b.position - mid) * (pixel / width);
        a.position = mid - half;
        b.position = mid + half;
        a.colour.w *= width / pixel;
        b.colour.w *= width / pixel;
    }
    DrawSprites(MaterialOf(r.sharedMaterial(), true), GL_TRIANGLE_STRIP);
}

// Builds a square for each particle that faces the camera, from the camera's right and up axes
// stored by BeginFrame. Particles keep the order of their list; only whole systems are sorted by
// distance.
void SceneRenderer::DrawParticles(const engine::ParticleSystem& p) {
    sprites.clear();
    for (const engine::Particle& particle : p.particles()) {
        const engine::Vec3 centre = p.WorldPositionOf(particle);
        const float half = p.SizeOf(particle) * 0.5f;
        const engine::Vec4 colour = p.ColourOf(particle);
        const float a = particle.rotation * engine::kDeg2Rad;
        // Turns the two axes together by the particle's rotation. At 90 degrees, r becomes the
        // camera's up and u its left, a quarter turn anticlockwise on the screen.
        const engine::Vec3 r = (frame.right * std::cos(a) + frame.up * std::sin(a)) * half;
        const engine::Vec3 u = (frame.up * std::cos(a) - frame.right * std::sin(a)) * half;
        const engine::LineVertex bl{centre - r - u, {0, 0}, colour},
            br{centre + r - u, {1, 0}, colour}, tr{centre + r + u, {1, 1}, colour},
            tl{centre - r + u, {0, 1}, colour};
        // Two triangles that share the diagonal from bl to tr, six vertices per particle, because
        // there is no index buffer.
        sprites.insert(sprites.end(), {bl, tl, tr, bl, tr, br});
    }
    DrawSprites(MaterialOf(p.sharedMaterial(), true), GL_TRIANGLES);
}

// The hidden rectangles are passed to glScissor as they are, so they must be in framebuffer pixels
// counted from the lower left corner.
void SceneRenderer::Draw(engine::Vec2 drawable, std::span<const engine::UiRect> hidden) {
    // Reset before the ready test, so the count is 0 and not the last frame's when nothing can be
    // drawn.
    calls = 0;
    if (!ready) return;
    glViewport(0, 0, static_cast<GLsizei>(drawable.x), static_cast<GLsizei>(drawable.y));
    // glClear obeys the scissor box and the write masks, so whatever was drawn before must not
    // leave these set when the clears below run.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);  // the engine winds front faces clockwise
    glCullFace(GL_BACK);

    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        glClearColor(0.08f, 0.08f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const engine::Environment* env = engine::Environment::Current();
    // The environment and its material are tested before use, so DrawSky can dereference both.
    // Without a proper sky material the background colour is cleared instead.
    const bool drawSky = camera->clearFlags == engine::CameraClear::Sky && env &&
                         env->skyMaterial &&
                         env->skyMaterial->shader == engine::MaterialShader::Sky;
    // The sky writes every pixel the meshes leave, so only the depth needs clearing.
    const engine::Vec4 bg = camera->backgroundColour;
    glClearColor(bg.x, bg.y, bg.z, 1.0f);
    glClear(drawSky ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!hidden.empty()) {
        // Where opaque UI goes, the depth is the nearest there is: every
        // mesh, the sky and the sprites fail the depth test before shading.
        glEnable(GL_SCISSOR_TEST);
        glClearDepth(0.0);
        // When the sky is drawn, the colour inside these rectangles is neither cleared nor
        // painted, so the UI must really cover them completely.
        for (const engine::UiRect& h : hidden) {
            glScissor(static_cast<GLint>(h.min.x), static_cast<GLint>(h.min.y),
                      static_cast<GLsizei>(h.size.x), static_cast<GLsizei>(h.size.y));
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        // Back to the far value, or the next frame's clear would fill the whole depth buffer with
        // 0 and hide the scene.
        glClearDepth(1.0);
        glDisable(GL_SCISSOR_TEST);
    }
    BeginFrame(*camera);

    // Opaque meshes near to far so the depth test spares hidden pixels;
    // cutout ones after the solid ones.
    blended.clear();
    opaque.clear();
    for (const engine::MeshRenderer* r : engine::MeshRenderer::Enabled()) {
        if (!r->mesh) continue;
        const engine::Material& m = MaterialOf(r->sharedMaterial(), false);
        const float distance = engine::Distance(r->transform().position(), frame.eye);
        if (IsBlended(m)) {
            // The raw pointer is good for this frame only, and the kind records which type to cast
            // it back to in the loop below.
            blended.push_back({distance, Kind::Mesh, r});
            continue;
        }
        const bool cutout = m.blend == engine::BlendMode::Cutout;
        // The large offset puts cutout meshes behind the solid ones in the sort: a solid mesh 500
        // away has the key 500, while a cutout one 2 away has about 1e30.
        opaque.push_back({cutout ? distance + 1e30f : distance, Kind::Mesh, r});
    }
    std::sort(opaque.begin(), opaque.end(),
              [](const Blended& a, const Blended& b) { return a.distance < b.distance; });
    // Makes the first mesh upload this frame's camera, light and fog, even if its variant was the
    // last one used before.
    currentMesh = nullptr;
    for (const Blended& o : opaque) DrawMeshRenderer(*static_cast<const engine::MeshRenderer*>(o.item));
    for (const engine::InstancedMesh* r : engine::InstancedMesh::Enabled()) DrawInstanced(*r);

    // Must come before the blended items: they mix with what is behind them and write no depth, so
    // a sky drawn later would paint over them.
    if (drawSky) DrawSky(*env->skyMaterial, *camera, drawable);
    for (const engine::LineRenderer* r : engine::LineRenderer::Enabled()) {
        // A line needs two points to have any length. Its middle point stands for the whole line
        // in the sort: with five points that is index 2.
        if (r->positionCount() < 2) continue;
        const engine::Vec3 mid = r->WorldPosition(r->positionCount() / 2);
        blended.push_back({engine::Distance(mid, frame.eye), Kind::Line, r});
    }
    for (const engine::ParticleSystem* p : engine::ParticleSystem::Enabled()) {
        if (p->particleCount() == 0) continue;
        blended.push_back(
            {engine::Distance(p->transform().position(), frame.eye), Kind::Particles, p});
    }
    // Far to near, as blending needs what lies behind to be on the screen already. One distance
    // stands for each item, so long or crossing items are ordered only roughly.
    std::sort(blended.begin(), blended.end(),
              [](const Blended& a, const Blended& b) { return a.distance > b.distance; });

    // Tracks whether the sprite program is still bound, so a run of lines and particles sets it up
    // once. For line, particles, mesh, line it is set up twice: at the first item and again at the
    // last.
    bool spriteInUse = false;
    for (const Blended& b : blended) {
        if (b.kind != Kind::Mesh && !spriteInUse) {
            spriteProgram.Use();
            spriteInUse = true;
            // A mesh later in the list must bind its own program again, even if it uses the same
            // variant as the mesh before these sprites.
            currentMesh = nullptr;
            glUniformMatrix4fv(spriteU.viewProj, 1, GL_FALSE, glm::value_ptr(frame.viewProj));
            SetVec3(spriteU.cameraPos, frame.eye);
            SetVec3(spriteU.fogColour, frame.fogColour);
            glUniform2f(spriteU.fogRange, frame.fogRange.x, frame.fogRange.y);
            glUniform1i(spriteU.texture, 0);
        } else if (b.kind == Kind::Mesh) {
            spriteInUse = false;
        }
        switch (b.kind) {
            case Kind::Mesh:
                DrawMeshRenderer(*static_cast<const engine::MeshRenderer*>(b.item));
                break;
            case Kind::Line:
                DrawLine(*static_cast<const engine::LineRenderer*>(b.item));
                break;
            case Kind::Particles:
                DrawParticles(*static_cast<const engine::ParticleSystem*>(b.item));
                break;
        }
    }

    glBindVertexArray(0);
    // A sampler left on unit 0 would override the filter and wrap of textures that later code
    // draws with.
    glBindSampler(0, 0);
    // Blended items and the sky leave depth writes off, and a depth clear has no effect while they
    // are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);  // ImGui draws after us with the usual winding
    if (++framesSinceSweep >= kFramesPerSweep) {
        framesSinceSweep = 0;
        // Done after the last draw, when no GpuMesh pointer obtained from the cache is still in
        // use.
        cache.Sweep();
    }
}

}  // namespace app
