#pragma once
// The scene's sky and ambient light, on one object of the scene. The map
// puts the sky material of the time of day here and calls
// RefreshEnvironmentLight, which takes the ambient light from that sky:
// light from above from its top, from the sides from its horizon, from below
// from its ground. The front end draws the sky behind everything, lights lit
// materials with these colours and the main light, and fades far things
// into the fog. Current() is the first enabled one.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/media/Material.h"

namespace engine {

class Environment : public Component {
public:
    std::shared_ptr<Material>
        skyMaterial;  // a Sky-shader material, or null for the camera's colour
    Vec4 ambientSky{0.55f, 0.6f, 0.7f, 1.0f};        // light reaching surfaces that face up
    Vec4 ambientEquator{0.45f, 0.45f, 0.45f, 1.0f};  // ... that face sideways
    Vec4 ambientGround{0.3f, 0.28f, 0.25f, 1.0f};    // ... that face down
    float ambientIntensity = 1.0f;  // scales what RefreshEnvironmentLight takes from the sky
    bool fog = false;
    Vec4 fogColour{0.75f, 0.85f, 0.95f, 1.0f};
    float fogStart = 60.0f;  // metres from the camera where fog begins
    float fogEnd = 400.0f;   // metres where it hides everything

    ~Environment() override;

    // Ambient colours from the current sky material: its gradient, tinted by
    // its colour (and its texture's average colour when it has one). Without
    // a sky material the colours stay as they are.
    void RefreshEnvironmentLight();
    // The ambient light on a surface facing `normal`.
    Vec4 AmbientAt(const Vec3& normal) const;

    static Environment* Current();

private:
    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
