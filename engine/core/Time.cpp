/*
 * Turns measured real seconds into scaled game time and splits it into fixed steps. BeginFrame
 * advances the time first; BeginFixedStep is then called until it returns false, or EndFixedSteps
 * ends the run early. While a step is open, now() reads the fixed view, which is rebuilt from the
 * frame view at each step.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Clock::SetTimeScale(double s) {
    scale = std::max(0.0, s);
    frameView.timeScale = static_cast<float>(scale);
    fixedView.timeScale = frameView.timeScale;
}

void Clock::SetFixedDeltaTime(double seconds) {
    // Uses the old step length: 120 steps of 1/120 s make 1 s, which becomes 50 steps of 0.02 s.
    double fixedTime = static_cast<double>(fixedStepCount) * fixedDelta;
    fixedDelta = std::clamp(seconds, 0.0001, 1.0);
    // Keep the fixed time where it was: count steps from there on.
    fixedStepCount = static_cast<int64_t>(fixedTime / fixedDelta + 0.5);
    frameView.fixedDeltaTime = static_cast<float>(fixedDelta);
}

void Clock::SetMaximumDeltaTime(double seconds) { maxDelta = std::max(seconds, 0.0001); }

void Clock::SetMaxFixedStepsPerFrame(int steps) { maxSteps = std::max(1, steps); }

void Clock::BeginFrame(double unscaledSeconds) {
    double real = std::max(0.0, unscaledSeconds);
    // The cut comes before the scale: with the default maximum, a 2 s stall at scale 0.5 adds 1/6
    // s.
    double scaled = std::min(real, maxDelta) * scale;
    frameView.frameCount += 1;
    frameView.unscaledDeltaTime = static_cast<float>(real);
    frameView.unscaledTime += real;
    frameView.deltaTime = static_cast<float>(scaled);
    frameView.time += scaled;
    frameView.timeScale = static_cast<float>(scale);
    frameView.fixedDeltaTime = static_cast<float>(fixedDelta);
    frameView.inFixedStep = false;
    stepsThisFrame = 0;
}

bool Clock::BeginFixedStep() {
    // A little slack so that 120 frames of 1/120 s give exactly 120 steps.
    const double slack = 1e-9;
    double next = static_cast<double>(fixedStepCount + 1) * fixedDelta;
    if (next > frameView.time + slack) {
        inFixed = false;
        return false;
    }
    if (stepsThisFrame >= maxSteps) {
        // Drop the backlog: the fixed time jumps to the last due step.
        int64_t due = static_cast<int64_t>((frameView.time + slack) / fixedDelta);
        // With the defaults, a first frame of 1/3 s has 40 steps due: 20 run and 20 are counted as
        // dropped.
        dropped += due - fixedStepCount;
        fixedStepCount = due;
        frameView.fixedTime = static_cast<double>(fixedStepCount) * fixedDelta;
        inFixed = false;
        return false;
    }
    ++stepsThisFrame;
    ++fixedStepCount;
    fixedView = frameView;
    fixedView.inFixedStep = true;
    fixedView.deltaTime = static_cast<float>(fixedDelta);
    fixedView.fixedTime = static_cast<double>(fixedStepCount) * fixedDelta;
    fixedView.time = fixedView.fixedTime;
    frameView.fixedTime = fixedView.fixedTime;
    inFixed = true;
    return true;
}

void Clock::EndFixedSteps() { inFixed = false; }

}  // namespace engine
