#pragma once
// Keeps the frame rate at the clock's target without vertical sync: frames
// end on a steady grid of deadlines one target frame apart (a frame that
// overslept a little is made up by the next), sleeping through most of the
// wait and spinning the last millisecond. It measures the real time between
// frame starts for the world's Step.
#include <cstdint>

namespace app {

class FramePacer {
public:
    FramePacer();
    // Starts a frame; returns the real seconds since the last start (one
    // target frame for the first).
    double BeginFrame(int targetFps);
    // Waits until the frame's time is up; targetFps <= 0 does not wait.
    void EndFrame(int targetFps);
    double elapsed() const;  // seconds since construction

private:
    uint64_t frequency;  // performance counter ticks a second
    uint64_t origin;
    uint64_t frameStart = 0;
    uint64_t deadline = 0;  // counter value the current frame should end at
    bool first = true;
    double Seconds(uint64_t from, uint64_t to) const;
};

}  // namespace app
