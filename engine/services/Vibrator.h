#pragma once
// The device's vibration motor. The game asks for one-shot pulses; the
// platform decides how to make them (a phone's vibrator, a game
// controller's rumble, nothing at all). Current() is the one in use: the
// front end installs its own at start; until then, and in tests that
// install none, a silent one that has no vibrator. RecordingVibrator keeps
// every pulse for tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual bool HasVibrator() = 0;
    // One pulse at the default strength. False, with the reason in `error`,
    // when the platform failed to vibrate.
    virtual bool Vibrate(int64_t milliseconds, std::string& error) = 0;

    static Vibrator& Current();
    // Takes over `vibrator` (null puts the silent one back).
    static void Install(std::unique_ptr<Vibrator> vibrator);
};

// No motor: HasVibrator is false and pulses are dropped.
class SilentVibrator : public Vibrator {
public:
    bool HasVibrator() override { return false; }
    bool Vibrate(int64_t, std::string&) override { return true; }
};

// Keeps every pulse. failWith set: each pulse fails with that message.
class RecordingVibrator : public Vibrator {
public:
    std::vector<int64_t> pulses;  // milliseconds of each pulse, in order
    bool present = true;
    std::string failWith;

    bool HasVibrator() override { return present; }
    bool Vibrate(int64_t milliseconds, std::string& error) override;
};

}  // namespace engine
