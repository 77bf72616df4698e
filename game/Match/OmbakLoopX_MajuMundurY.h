#pragma once
// Water that runs up a beach: scrolls its object's texture sideways without
// end and rocks it back and forth along the other texture axis. Works on
// the renderer's own material copy, so other water sharing the material
// stays still. Start and frame callbacks.
#include "engine/core/Component.h"
#include "engine/media/Renderer.h"

namespace game {

class OmbakLoopX_MajuMundurY : public engine::Component {
public:
    float speedX = 0.05f;           // sideways scroll, texture widths per second
    float kecepatanOmbakY = 2.0f;   // angular speed of the back and forth, rad/s
    float jarakMajuMundurY = 0.05f; // reach of the back and forth, texture heights
    engine::Ref<engine::Renderer> rend;  // the object's own renderer, fetched at start

private:
    bool warnedRenderer = false;

    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
