/*
 * Keeps a chain of points trailing from a kite: OnStart lays them out and sizes both arrays alike,
 * and OnLateFrame moves them and redraws the line. Without a kite at the start the arrays stay
 * empty, which OnLateFrame takes as nothing to do.
 */
#include "game/LayanganPlayer/EkorLayanganKaku.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

using engine::Vec3;

void EkorLayanganKaku::OnCreate() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    if (!lineRenderer) lineRenderer = &object().AddComponent<engine::LineRenderer>();
}

void EkorLayanganKaku::OnStart() {
    engine::Object* kite = layangan.Get();
    if (!kite) {
        engine::Log::Warning("Tail '{}' has no kite to hang from", object().name());
        return;
    }
    segmentCount = std::max(segmentCount, 1);
    Vec3 origin = kite->transform().position();
    Vec3 back = kite->transform().forward();
    segments.clear();
    velocities.clear();
    for (int i = 0; i < segmentCount; ++i) {
        segments.push_back(origin - back * segmentSpacing * static_cast<float>(i));
        velocities.push_back(Vec3(0.0f));
    }
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        line->useWorldSpace = true;
        line->SetPositionCount(segmentCount);
        line->SetPositions(segments);
    }
}

void EkorLayanganKaku::OnLateFrame(const engine::FrameTime& t) {
    engine::Object* kite = layangan.Get();
    if (!kite || segments.empty()) return;
    const float dt = t.deltaTime;
    segments[0] = kite->transform().position();
    // Goes outward from the kite, because a point is set against the final place of the one before
    // it.
    for (size_t i = 1; i < segments.size(); ++i) {
        velocities[i] += Vec3(0.0f, -gravity * dt, 0.0f);
        segments[i] += velocities[i] * dt;
        // The free move only changes the direction from the neighbour; the distance is forced back
        // to segmentSpacing, so the tail cannot stretch.
        segments[i] = segments[i - 1] + engine::Normalized(segments[i] - segments[i - 1]) * segmentSpacing;
        // The loss is per frame, not per second: at 0.1 and a steady dt the speed settles at 9 *
        // gravity * dt, about 1.47 m/s at 60 frames a second.
        velocities[i] *= (1.0f - stiffness);
    }
    if (engine::LineRenderer* line = lineRenderer.Get()) {
        if (line->positionCount() != static_cast<int>(segments.size())) {
            line->SetPositionCount(static_cast<int>(segments.size()));
        }
        line->SetPositions(segments);
    }
}

}  // namespace game
