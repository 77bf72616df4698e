#pragma once
// Draws a line through points as a flat strip that turns to face the camera:
// a kite's string and its tails. The width at each point is widthMultiplier
// times widthCurve at the point's place along the line (0 at the first
// point, 1 at the last), so a curve with one key per point gives every
// point its own width. Alpha blended; colour fades from startColour to
// endColour and multiplies the material.
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/media/Curve.h"
#include "engine/media/Renderer.h"

namespace engine {

// One corner of the strip the front end draws.
struct LineVertex {
    Vec3 position{0.0f};  // world space
    Vec2 uv{0.0f};        // u along the line 0..1, v across it 0..1
    Vec4 colour{1.0f};
};

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;                 // false: points are local to the object
    Curve widthCurve = Curve::Constant(1.0f);  // width factor along the line, 0..1
    float widthMultiplier = 0.1f;              // metres
    Vec4 startColour{1.0f};
    Vec4 endColour{1.0f};

    LineRenderer();
    ~LineRenderer() override;

    int positionCount() const { return static_cast<int>(points.size()); }
    // New points start at the origin; kept points stay.
    void SetPositionCount(int count);
    // Out of range logs an error and changes nothing.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;  // the origin when out of range
    void SetPositions(std::span<const Vec3> positions);
    std::span<const Vec3> positions() const { return points; }

    Vec3 WorldPosition(int index) const;  // the point in world space
    float WidthAt(int index) const;       // metres

    // Two vertices per point, half the width to either side of the line,
    // across both the line and the view from `eye`. `out` is cleared and
    // refilled; keeping it between frames avoids allocating.
    void BuildStrip(const Vec3& eye, std::vector<LineVertex>& out) const;

    static const std::vector<LineRenderer*>& Enabled();

private:
    std::vector<Vec3> points;

    // Lifecycle
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
