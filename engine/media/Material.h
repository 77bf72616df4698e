#pragma once
// How a surface looks: a shader (lit, unlit or a sky gradient), a colour
// that tints the main texture, the texture's offset and tiling, its wrap,
// and how it blends. Renderers share materials through shared_ptr; writing
// through Renderer::material() gives that renderer its own copy first, so
// one kite's skin or the water's scrolling never changes another object.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/media/Texture.h"

namespace engine {

enum class MaterialShader {
    Lit,    // the main light and the ambient light shade it
    Unlit,  // colour times texture, as is
    Sky,    // the sky gradient below, drawn behind everything
};

enum class BlendMode {
    Opaque,
    Cutout,       // pixels with alpha under alphaCutoff are dropped (grass, leaves)
    Transparent,  // alpha blended, drawn after the opaque ones, far to near
    Additive,     // added to what is behind (glows, sparks)
};

// The colours of a gradient sky: straight up, at the horizon, straight down.
struct SkyGradient {
    Vec4 top{0.25f, 0.45f, 0.85f, 1.0f};
    Vec4 horizon{0.75f, 0.85f, 0.95f, 1.0f};
    Vec4 ground{0.45f, 0.42f, 0.38f, 1.0f};
    float exponent = 0.6f;  // bends the blend: under 1 the top colour reaches lower
    Vec3 sunColour{1.0f, 0.95f, 0.8f};
    float sunSize = 0.03f;  // radius of the sun's disc, radians; 0 for none
};

class Material {
public:
    std::string name;
    MaterialShader shader = MaterialShader::Lit;
    BlendMode blend = BlendMode::Opaque;
    Vec4 colour{1.0f};                     // tints the texture; alpha matters when blended
    std::shared_ptr<Texture> mainTexture;  // null: the plain colour
    Vec2 mainTextureOffset{0.0f};          // added to uv after tiling, in texture widths
    Vec2 mainTextureScale{1.0f};           // tiling: how often the texture repeats over uv 0..1
    std::optional<TextureWrap> wrap;       // set: overrides the texture's own wrap
    float alphaCutoff = 0.5f;              // for Cutout
    bool doubleSided = false;              // draw back faces too (kites, leaves)
    SkyGradient sky;                       // for the Sky shader

    Material() = default;
    explicit Material(std::string name, Vec4 colour = Vec4(1.0f),
                      std::shared_ptr<Texture> texture = nullptr);
    static std::shared_ptr<Material> Make(std::string name, Vec4 colour = Vec4(1.0f),
                                          std::shared_ptr<Texture> texture = nullptr);
    static std::shared_ptr<Material> MakeSky(std::string name, const SkyGradient& gradient);

    // The texture coordinate the shader samples for a mesh uv.
    Vec2 TransformUv(Vec2 uv) const { return uv * mainTextureScale + mainTextureOffset; }
    TextureWrap EffectiveWrap() const;
    // The sky's colour looking along `direction` (no sun); what the
    // renderer's sky shader draws and what the ambient light is taken from.
    Vec4 SkyColour(Vec3 direction) const;
};

}  // namespace engine
