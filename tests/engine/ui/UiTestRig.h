#pragma once
// A headless UI scene for the toolkit's tests: a harness world, a
// 1920x1080 canvas (scale 1, so canvas units are pixels and the canvas
// centre is pixel (960, 540)) with the scene's event system, and pointer,
// key and typing helpers that feed Input one frame at a time.
#include <string>

#include "engine/core/Math.h"
#include "engine/media/Input.h"
#include "engine/ui/Canvas.h"
#include "tests/support/SceneHarness.h"

namespace engine::test {

class UiTestRig {
public:
    static constexpr double kStep = 1.0 / 128.0;

    UiTestRig();
    ~UiTestRig();

    SceneHarness h;
    Canvas* canvas = nullptr;
    Transform& root() { return canvas->transform(); }

    // Canvas units from the canvas centre to pixels.
    static Vec2 Pixel(Vec2 fromCentre) { return Vec2(960.0f, 540.0f) + fromCentre; }

    void Frame(int count = 1);       // frames with no new input
    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel);         // one frame, pointer held or not
    void Release(Vec2 pixel);
    void Tap(Vec2 pixel) { Press(pixel); Release(pixel); }
    void Drag(Vec2 from, Vec2 to, int steps);  // press, moves, release
    void Type(const std::string& utf8);
    void Key(const std::string& name);
};

}  // namespace engine::test
