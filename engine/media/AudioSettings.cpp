/*
 * Keeps one master volume and one queue for the whole program; QueueOneShot fills the queue and
 * TakeOneShots empties it in one go.
 */
#include "engine/media/AudioSettings.h"

#include "engine/core/Math.h"

namespace engine {
namespace {
struct State {
    float master = 1.0f;
    std::vector<OneShot> pending;
};
State& Global() {
    static State state;
    return state;
}
}  // namespace

float AudioSettings::masterVolume() { return Global().master; }

void AudioSettings::SetMasterVolume(float volume) {
    Global().master = volume == volume ? Clamp01(volume) : 0.0f;  // NaN mutes
}

void AudioSettings::QueueOneShot(OneShot shot) {
    auto& pending = Global().pending;
    // With 32 waiting, the 33rd pushes out the oldest.
    if (pending.size() >= kMaxPendingOneShots) pending.erase(pending.begin());
    pending.push_back(std::move(shot));
}

void AudioSettings::TakeOneShots(std::vector<OneShot>& into) {
    into.clear();
    // The swap copies no clips and leaves the caller's old storage to the queue.
    into.swap(Global().pending);
}

size_t AudioSettings::pendingOneShots() { return Global().pending.size(); }

}  // namespace engine
