#pragma once
// A picture for UI images and inline text sprites: a texture (or none, for
// a plain white rectangle), the region of it in texture coordinates and an
// optional 9-slice border. Sprites are small values; copies share the texture.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/media/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;  // none: drawn as plain colour
    Vec2 uvMin{0.0f};                  // top-left of the region, texture coordinates (v grows down)
    Vec2 uvMax{1.0f};                  // bottom-right of the region
    Vec4 border{0.0f};                 // 9-slice insets in texture pixels: left, bottom, right, top
    std::string name;

    // The whole texture.
    static Sprite FromTexture(std::shared_ptr<Texture> texture, Vec4 border = Vec4(0.0f));
    // A region given in texture pixels from the top-left corner.
    static Sprite FromRegion(std::shared_ptr<Texture> texture, float x, float y, float width,
                             float height, Vec4 border = Vec4(0.0f));

    bool valid() const { return texture != nullptr; }
    bool hasBorder() const { return border != Vec4(0.0f); }
    Vec2 pixelSize() const;  // size of the region in texture pixels; (0, 0) without a texture
};

}  // namespace engine
