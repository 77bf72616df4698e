/*
 * Builds sprites from a whole texture or a pixel region of one, turning pixels into texture
 * coordinates up front; pixelSize turns them back.
 */
#include "engine/ui/Sprite.h"

namespace engine {

Sprite Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec4 border) {
    Sprite s;
    if (texture) s.name = texture->name;
    s.texture = std::move(texture);
    s.border = border;
    return s;
}

Sprite Sprite::FromRegion(std::shared_ptr<Texture> texture, float x, float y, float width,
                          float height, Vec4 border) {
    Sprite s = FromTexture(std::move(texture), border);
    // Without a sized texture the region stays 0 to 1, which avoids a division by zero. At 256
    // pixels wide, x 64 and width 32 give u 0.25 to 0.375.
    if (s.texture && s.texture->width > 0 && s.texture->height > 0) {
        Vec2 px(static_cast<float>(s.texture->width), static_cast<float>(s.texture->height));
        s.uvMin = Vec2(x, y) / px;
        s.uvMax = Vec2(x + width, y + height) / px;
    }
    return s;
}

Vec2 Sprite::pixelSize() const {
    if (!texture) return Vec2(0.0f);
    return glm::abs(uvMax - uvMin) *
           Vec2(static_cast<float>(texture->width), static_cast<float>(texture->height));
}

}  // namespace engine
