/*
 * Swaps the global vibrator, destroying the one before, and lets the recording one either keep a
 * pulse or fail on request.
 */
#include "engine/services/Vibrator.h"

namespace engine {
namespace {
std::unique_ptr<Vibrator>& Slot() {
    static std::unique_ptr<Vibrator> current = std::make_unique<SilentVibrator>();
    return current;
}
}  // namespace

Vibrator& Vibrator::Current() { return *Slot(); }

void Vibrator::Install(std::unique_ptr<Vibrator> vibrator) {
    Slot() = vibrator ? std::move(vibrator) : std::make_unique<SilentVibrator>();
}

bool RecordingVibrator::Vibrate(int64_t milliseconds, std::string& error) {
    // A failed pulse is not added to pulses.
    if (!failWith.empty()) {
        error = failWith;
        return false;
    }
    pulses.push_back(milliseconds);
    return true;
}

}  // namespace engine
