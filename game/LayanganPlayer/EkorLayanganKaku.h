#pragma once
// A kite's tail: a chain of points at a fixed spacing that hangs from the
// kite under gravity and follows it, drawn by the line renderer on its own
// object (added when missing). The normal tail is one such line, the big
// tail four. Steps after every frame, once the kite has moved.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/media/LineRenderer.h"

namespace game {

class EkorLayanganKaku : public engine::Component {
public:
    engine::Ref<engine::Object> layangan;  // the kite point the tail hangs from
    int segmentCount = 20;         // points, the attached one included
    float segmentSpacing = 0.3f;   // exact distance between neighbours, m
    float gravity = 9.81f;         // m/s^2 downward
    float stiffness = 0.1f;        // share of a loose point's velocity lost per frame

    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vec3> segments;    // point 0 hangs on the kite
    std::vector<engine::Vec3> velocities;

private:
    // Lifecycle
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame(const engine::FrameTime& t) override;
};

}  // namespace game
