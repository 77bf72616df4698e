/*
 * Makes shared materials, and works out the texture wrap in force and the colour of the gradient
 * sky in a direction.
 */
#include "engine/media/Material.h"

#include <cmath>

namespace engine {

Material::Material(std::string name, Vec4 colour, std::shared_ptr<Texture> texture)
    : name(std::move(name)), colour(colour), mainTexture(std::move(texture)) {}

std::shared_ptr<Material> Material::Make(std::string name, Vec4 colour,
                                         std::shared_ptr<Texture> texture) {
    return std::make_shared<Material>(std::move(name), colour, std::move(texture));
}

std::shared_ptr<Material> Material::MakeSky(std::string name, const SkyGradient& gradient) {
    auto m = Make(std::move(name));
    m->shader = MaterialShader::Sky;
    m->sky = gradient;
    return m;
}

TextureWrap Material::EffectiveWrap() const {
    if (wrap) return *wrap;
    return mainTexture ? mainTexture->wrap : TextureWrap::Repeat;
}

Vec4 Material::SkyColour(Vec3 direction) const {
    // The blend follows the height of the unit direction: 0 is the horizon, 1 straight up. With
    // exponent 0.6, y = 0.5 gives 0.5^0.6, about 0.66 of the top colour.
    const float y = Clamp(Normalized(direction).y, -1.0f, 1.0f);
    const float e = sky.exponent > 0.0f ? sky.exponent : 1.0f;
    if (y >= 0.0f) return glm::mix(sky.horizon, sky.top, std::pow(y, e));
    // A negative base with a fractional exponent would give NaN, hence -y.
    return glm::mix(sky.horizon, sky.ground, std::pow(-y, e));
}

}  // namespace engine
