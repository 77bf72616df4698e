#pragma once
// The game's sound as a whole: the master volume every source is multiplied
// by (the settings screen sets it to 0 to mute), and the one-shot sounds
// waiting for the front end's audio player. Without a player (tests, no
// audio device) at most kMaxPendingOneShots wait; older ones are dropped.
#include <memory>
#include <vector>

#include "engine/media/AudioClip.h"

namespace engine {

struct OneShot {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1, before the master volume
};

class AudioSettings {
public:
    static constexpr size_t kMaxPendingOneShots = 32;

    static float masterVolume();
    static void SetMasterVolume(float volume);  // clamped to 0..1

    static void QueueOneShot(OneShot shot);
    // Moves the waiting one-shots into `into` (cleared first).
    static void TakeOneShots(std::vector<OneShot>& into);
    static size_t pendingOneShots();
};

}  // namespace engine
