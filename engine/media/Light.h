#pragma once
// The sun: a directional light shining along its object's forward. The
// front end lights every lit material with the first enabled one (Main()).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    Vec4 colour{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;  // multiplies the colour

    ~Light() override;

    Vec3 direction() const;  // where the light travels to, unit length

    static Light* Main();
    static const std::vector<Light*>& Enabled();

private:
    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
