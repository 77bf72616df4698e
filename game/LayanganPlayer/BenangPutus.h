#pragma once
// The piece of string left hanging from a kite whose string was cut while
// tangled: a mass-spring chain from the falling kite (pinned end) to the
// cut point (free end, which this rope also moves), stepped once per frame
// and drawn by the line renderer on its own object (added when missing).
// Made by the string at the cut, on a child object "KiteToTangleRenderer".
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/media/LineRenderer.h"

namespace game {

class BenangPutus : public engine::Component {
public:
    engine::Ref<engine::Object> titikAwal;   // pinned end: the kite's string point
    engine::Ref<engine::Object> titikPutus;  // free end: the cut point, moved by this rope
    int jumlahSegmen = 14;          // chain points, both ends included (at least 2)
    float panjangSegmen = 0.2f;     // rest length between points, m
    float gravity = 20.0f;          // m/s^2 downward
    float stiffness = 50.0f;        // spring constant between points, 1/s^2
    float damping = 5.0f;           // velocity decay of inner points, 1/s
    float anginStrength = 0.5f;     // noise wind on the free end
    float resistance = 3.0f;        // air resistance of the free end, 1/s
    float putusOffsetLength = 1.0f; // free end's rest target below the pinned end, m
    float putusStiffness = 100.0f;  // pull of the free end toward its target, 1/s^2
    float screenWidth = 0.005f;     // line width factor

    engine::Ref<engine::LineRenderer> lr;
    std::vector<engine::Vec3> segmenPos;  // point 0 is the free end, the last the pinned end
    std::vector<engine::Vec3> segmenVel;
    engine::Vec3 titikPutusVelocity{0.0f};
    int segmenRenderCount = 0;
    engine::Vec3 initialOffset{0.0f};

private:
    // Lifecycle
    void OnCreate() override;
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
    void OnLateFrame(const engine::FrameTime& t) override;
};

}  // namespace game
