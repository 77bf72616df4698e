/*
 * Holds a line's points and turns them into a camera-facing strip of vertices. BuildStrip moves
 * the points to world space, finds a sideways direction at each from the line and the eye, and
 * spreads two vertices apart by WidthAt. Enabled components are kept in one shared list that the
 * lifecycle calls maintain.
 */
#include "engine/media/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/media/EnabledList.h"

namespace engine {
namespace {
EnabledList<LineRenderer>& List() {
    static EnabledList<LineRenderer> list;
    return list;
}
}  // namespace

LineRenderer::LineRenderer() { points.resize(2, Vec3(0.0f)); }
LineRenderer::~LineRenderer() { List().Remove(this); }

void LineRenderer::SetPositionCount(int count) { points.resize(count > 0 ? count : 0, Vec3(0.0f)); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("Line on '{}': point {} set, but it has {} points", object().name(), index,
                   positionCount());
        return;
    }
    points[static_cast<size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vec3(0.0f);
    return points[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
    points.assign(positions.begin(), positions.end());
}

Vec3 LineRenderer::WorldPosition(int index) const {
    const Vec3 p = GetPosition(index);
    return useWorldSpace ? p : transform().TransformPoint(p);
}

float LineRenderer::WidthAt(int index) const {
    const int n = positionCount();
    // Place by index, not by distance: point 1 of 5 is at 1 / 4 = 0.25 however the points are
    // spaced. A single point counts as 0, which avoids dividing by zero.
    const float along = n > 1 ? static_cast<float>(index) / static_cast<float>(n - 1) : 0.0f;
    return widthMultiplier * widthCurve.Evaluate(along);
}

void LineRenderer::BuildStrip(const Vec3& eye, std::vector<LineVertex>& out) const {
    out.clear();
    const int n = positionCount();
    if (n < 2) return;
    const Mat4 toWorld = useWorldSpace ? Mat4(1.0f) : transform().LocalToWorldMatrix();
    auto at = [&](int i) { return Vec3(toWorld * Vec4(points[static_cast<size_t>(i)], 1.0f)); };
    Vec3 lastSide = axis::kRight;
    // A sliding window of three points, so each is transformed once. At the ends one neighbour is
    // the point itself, which leaves the tangent along the only segment there.
    Vec3 prev = at(0), here = prev, next = at(1);
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            prev = here;
            here = next;
            next = i + 1 < n ? at(i + 1) : here;
        }
        // Along the line: the average of both neighbouring segments.
        Vec3 tangent = Normalized(next - prev);
        Vec3 side = Normalized(glm::cross(tangent, eye - here));
        // Coincident points give a zero side too; reusing the last one keeps the strip from
        // collapsing there.
        if (side == Vec3(0.0f)) side = lastSide;  // looking straight along the line
        lastSide = side;
        const float along = static_cast<float>(i) / static_cast<float>(n - 1);
        const Vec4 colour = glm::mix(startColour, endColour, along);
        // A width of 0.1 puts the two vertices 0.05 to each side.
        const Vec3 half = side * (WidthAt(i) * 0.5f);
        out.push_back(LineVertex{here - half, Vec2(along, 0.0f), colour});
        out.push_back(LineVertex{here + half, Vec2(along, 1.0f), colour});
    }
}

const std::vector<LineRenderer*>& LineRenderer::Enabled() { return List().Items(); }
void LineRenderer::OnEnable() { List().Add(this); }
void LineRenderer::OnDisable() { List().Remove(this); }

}  // namespace engine
