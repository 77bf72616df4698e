#pragma once
// Plays the running scene's audio sources and one-shots through SDL2_mixer.
// Each frame it starts sources whose play count moved on, stops those that
// stopped or went away, follows their volume times the master volume, and
// tells a source when its sound ended. Clips are decoded on first use and
// freed once nothing holds them. With no audio device it logs once and the
// game runs silent.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSettings.h"
#include "engine/media/AudioSource.h"

namespace app {

class AudioPlayer {
public:
    AudioPlayer() = default;
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Starts the search for a sound device on a worker thread (on a machine
    // without one it takes a good part of start-up), to overlap the window
    // opening. Call it after SDL's video has started, and nothing else of
    // SDL's audio until Open.
    void BeginOpen();
    // Finishes what BeginOpen started, or opens the device here. False when
    // there is no device: Update then only drops one-shots.
    bool Open();
    void Close();
    bool isOpen() const { return open; }
    void Update();

private:
    struct ClipSlot {
        std::weak_ptr<engine::AudioClip> owner;
        Mix_Chunk* chunk = nullptr;
        std::vector<uint8_t> pcm;  // samples made in code, converted for the device
        bool failed = false;
    };
    struct Voice {
        engine::Ref<engine::AudioSource> source;
        uint64_t playCount = 0;
        int channel = -1;
    };

    // What opening the device found, told by the thread that opened it.
    struct OpenResult {
        bool started = false;  // SDL's audio subsystem is up
        bool open = false;     // and the mixer has a device
        std::string error;     // why not, when not
    };

    std::thread opener;  // BeginOpen's worker, joined by Open and Close
    OpenResult opened;   // written by the worker, read after joining it
    bool open = false;
    bool audioStarted = false;
    int deviceRate = 44100;
    Uint16 deviceFormat = AUDIO_S16SYS;
    int deviceChannels = 2;
    std::vector<ClipSlot> clips;  // playerHandle - 1
    std::vector<Voice> voices;
    std::vector<engine::OneShot> shots;
    int framesSinceSweep = 0;

    OpenResult OpenDevice();
    void Finish(const OpenResult& r);
    Mix_Chunk* ChunkFor(const std::shared_ptr<engine::AudioClip>& clip);
    bool Decode(engine::AudioClip& clip, ClipSlot& slot);
    void SweepClips();
    static int Volume(float v);
};

}  // namespace app
