/*
 * Tracks what each source should be playing, while the audio player makes the sound. Play raises a
 * counter that the player watches, OnFrame advances the clock, and a play that doesn't loop ends
 * either there, when the length is known, or through PlayerFinished. One-shots bypass this state
 * and go to the AudioSettings queue.
 */
#include "engine/media/AudioSource.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/media/AudioSettings.h"
#include "engine/media/EnabledList.h"

namespace engine {
namespace {
EnabledList<AudioSource>& List() {
    static EnabledList<AudioSource> list;
    return list;
}
}  // namespace

AudioSource::~AudioSource() { List().Remove(this); }

void AudioSource::Play() {
    if (!clip) {
        // The flag is never cleared, so a source warns once in its lifetime.
        if (!warnedNoClip)
            Log::Warning("Sound on '{}' asked to play with no clip", object().name());
        warnedNoClip = true;
        return;
    }
    playing = true;
    playTime = 0.0f;
    ++plays;
}

void AudioSource::Stop() {
    playing = false;
    playTime = 0.0f;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (!shot) {
        Log::Warning("Sound on '{}' asked for a one-shot with no clip", object().name());
        return;
    }
    // A muted or switched-off source drops the one-shot; it isn't kept for later.
    if (mute || !isActiveAndEnabled()) return;
    // The source's volume is fixed at this moment, without the master volume: 0.8 at scale 0.5
    // queues 0.4.
    AudioSettings::QueueOneShot(OneShot{shot, Clamp01(volume * volumeScale)});
}

float AudioSource::EffectiveVolume() const {
    return mute ? 0.0f : Clamp01(volume) * AudioSettings::masterVolume();
}

void AudioSource::PlayerFinished(uint64_t count) {
    // A late report is ignored: if play 1 ends after Play has begun play 2, the counts differ and
    // play 2 goes on.
    if (count == plays && !loop) Stop();
}

const std::vector<AudioSource*>& AudioSource::Enabled() { return List().Items(); }

void AudioSource::OnEnable() {
    List().Add(this);
    if (playOnEnable) Play();
}

void AudioSource::OnFrame(const FrameTime& t) {
    if (!playing || !clip) return;
    playTime += t.unscaledDeltaTime;
    // Length unknown: the clock keeps running until PlayerFinished or Stop.
    if (clip->length <= 0.0f) return;
    if (loop) {
        // Keeps the overshoot, so the loop doesn't drift: 2.5 in a 2 second clip becomes 0.5.
        playTime = std::fmod(playTime, clip->length);
    } else if (playTime >= clip->length) {
        Stop();
    }
}

void AudioSource::OnDisable() {
    List().Remove(this);
    Stop();
}

}  // namespace engine
