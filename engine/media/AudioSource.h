#pragma once
// Plays a clip on its object: music, the wind, button clicks. Play starts
// the clip from the beginning, Stop ends it; a clip of known length ends by
// itself unless it loops. Sound runs on real time, untouched by the time
// scale. The front end's audio player hears every enabled source at
// volume times the master volume; switching the object off stops it.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/AudioClip.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;  // start playing each time it is switched on

    ~AudioSource() override;

    // Without a clip: logs once and stays silent.
    void Play();
    void Stop();
    // Plays `shot` once over whatever plays, at volume times `volumeScale`.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1.0f);
    bool isPlaying() const { return playing; }
    float time() const { return playTime; }  // seconds into the clip
    // What the player sets the sound to: 0 when muted.
    float EffectiveVolume() const;

    // For the audio player: a new count means "start again from the top".
    uint64_t playCount() const { return plays; }
    // The player heard the clip of play number `count` end.
    void PlayerFinished(uint64_t count);

    static const std::vector<AudioSource*>& Enabled();

private:
    bool playing = false;
    float playTime = 0.0f;
    uint64_t plays = 0;
    bool warnedNoClip = false;

    // Lifecycle
    void OnEnable() override;
    void OnFrame(const FrameTime& t) override;
    void OnDisable() override;
};

}  // namespace engine
