#include "app/FramePacer.h"

#include <SDL.h>

namespace app {

FramePacer::FramePacer()
    : frequency(SDL_GetPerformanceFrequency()), origin(SDL_GetPerformanceCounter()) {}

double FramePacer::Seconds(uint64_t from, uint64_t to) const {
    return static_cast<double>(to - from) / static_cast<double>(frequency);
}

double FramePacer::elapsed() const { return Seconds(origin, SDL_GetPerformanceCounter()); }

double FramePacer::BeginFrame(int targetFps) {
    const uint64_t now = SDL_GetPerformanceCounter();
    double dt = targetFps > 0 ? 1.0 / targetFps : 1.0 / 120.0;
    if (!first) dt = Seconds(frameStart, now);
    first = false;
    frameStart = now;
    return dt;
}

void FramePacer::EndFrame(int targetFps) {
    if (targetFps <= 0) {
        deadline = 0;
        return;
    }
    const uint64_t period = frequency / static_cast<uint64_t>(targetFps);
    uint64_t now = SDL_GetPerformanceCounter();
    // Start a new grid after the first frame, a change of rate or a frame
    // that ran more than a whole period late.
    if (deadline == 0 || deadline < frameStart || now > deadline + period)
        deadline = frameStart + period;
    while (now < deadline) {
        const double left = Seconds(now, deadline);
        if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
        now = SDL_GetPerformanceCounter();
    }
    deadline += period;
}

}  // namespace app
