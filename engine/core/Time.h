#pragma once
// Game time. The world advances one Clock per frame from the real time the
// front end measured (or the exact step a test asks for). Game time is
// scaled by timeScale and counts from the start of the process, never reset
// by a scene change; the settings (time scale, fixed step, target frame
// rate) last across scenes. Inside fixed steps the current view reports the
// fixed step and the fixed time.
#include <cstdint>

namespace engine {

// What a callback sees of time. Passed to the per-frame, fixed-step and late
// callbacks; also readable through Clock::now().
struct FrameTime {
    float deltaTime = 0.0f;          // scaled seconds of this frame (the fixed step inside fixed steps)
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    double time = 0.0;               // scaled seconds since start (fixed time inside fixed steps)
    double unscaledTime = 0.0;       // real seconds since start
    float fixedDeltaTime = 1.0f / 120.0f;  // seconds per fixed step
    double fixedTime = 0.0;          // scaled seconds of the last fixed step
    float timeScale = 1.0f;          // game seconds per real second
    int64_t frameCount = 0;          // frames begun so far
    bool inFixedStep = false;        // true while fixed-step callbacks run
};

class Clock {
public:
    static constexpr double kDefaultFixedDeltaTime = 1.0 / 120.0;
    static constexpr double kDefaultMaximumDeltaTime = 1.0 / 3.0;
    static constexpr int kDefaultMaxFixedStepsPerFrame = 20;

    const FrameTime& now() const { return inFixed ? fixedView : frameView; }
    const FrameTime& frame() const { return frameView; }

    // Negative values are taken as 0.
    void SetTimeScale(double scale);
    double timeScale() const { return scale; }
    // Clamped to [0.0001, 1] seconds.
    void SetFixedDeltaTime(double seconds);
    double fixedDeltaTime() const { return fixedDelta; }
    // The longest scaled frame the game will simulate; longer real frames
    // are cut to it so that a stall cannot cause a spiral of catch-up steps.
    void SetMaximumDeltaTime(double seconds);
    double maximumDeltaTime() const { return maxDelta; }
    // Fixed steps run in one frame at most; the rest of the backlog is dropped.
    void SetMaxFixedStepsPerFrame(int steps);
    int maxFixedStepsPerFrame() const { return maxSteps; }
    // Frames per second the front end aims for; -1 means as fast as the display allows.
    void SetTargetFrameRate(int fps) { targetFps = fps; }
    int targetFrameRate() const { return targetFps; }

    // Frame loop, called by the world.
    void BeginFrame(double unscaledSeconds);
    bool BeginFixedStep();  // true when another fixed step is due this frame
    void EndFixedSteps();
    int64_t droppedFixedSteps() const { return dropped; }

private:
    FrameTime frameView;
    FrameTime fixedView;
    bool inFixed = false;
    int stepsThisFrame = 0;
    double scale = 1.0;
    double fixedDelta = kDefaultFixedDeltaTime;
    double maxDelta = kDefaultMaximumDeltaTime;
    int maxSteps = kDefaultMaxFixedStepsPerFrame;
    int targetFps = -1;
    int64_t fixedStepCount = 0;  // fixed steps taken or dropped since start
    int64_t dropped = 0;
};

}  // namespace engine
