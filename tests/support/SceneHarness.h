#pragma once
// A headless world for tests and benchmarks: real scenes, real frames, an
// exact injected frame time and no window. Steps frames of 1/120 s unless
// told otherwise.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine::test {

class SceneHarness {
public:
    SceneHarness();
    ~SceneHarness();

    World& world() { return theWorld; }
    Scene& scene() { return theWorld.activeScene(); }
    Clock& clock() { return theWorld.clock(); }

    void RunFrame(double seconds = 1.0 / 120.0) { theWorld.Step(seconds); }
    void RunFrames(int count, double seconds = 1.0 / 120.0);
    // Frames of `step` seconds until `total` seconds of real time have passed.
    void RunSeconds(double total, double step = 1.0 / 120.0);
    // Steps until the condition holds or maxFrames have run; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 10000,
                  double seconds = 1.0 / 120.0);

    Object& Create(std::string name, Transform* parent = nullptr) {
        return scene().CreateObject(std::move(name), parent);
    }
    // Objects made inside fn get their creation callbacks together when fn
    // returns, as when a scene loads.
    void Build(const std::function<void()>& fn) { scene().Build(fn); }

private:
    World theWorld;
};

}  // namespace engine::test
