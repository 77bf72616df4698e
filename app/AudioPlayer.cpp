/*
 * Mirrors the state of the engine's audio sources onto SDL2_mixer channels. Opening the device can
 * run on a worker, whose findings are taken over only after the join, in Open or Close. From then
 * on Update does the work once a frame: it drops voices that ended, starts sources that have none,
 * fires the queued one-shots and now and then frees unused clips. ChunkFor links a clip to its
 * decoded chunk through a slot number stored in the clip itself.
 */
#include "app/AudioPlayer.h"

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace app {
namespace {
constexpr int kChannels = 32;         // sounds at once
// At 120 frames a second this is a look every two seconds.
constexpr int kFramesPerSweep = 240;  // frames between looks for unused clips
}  // namespace

AudioPlayer::~AudioPlayer() { Close(); }

// May run on the worker, so it returns its outcome and leaves open and audioStarted to the thread
// that joins. It does write the device fields, which must not be read before that join.
AudioPlayer::OpenResult AudioPlayer::OpenDevice() {
    OpenResult r;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        r.error = fmt::format("no sound system ({})", SDL_GetError());
        return r;
    }
    r.started = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        r.error = fmt::format("no audio device ({})", Mix_GetError());
        // The subsystem is released here and started goes back to false, so Close does not release
        // it a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        r.started = false;
        return r;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // Decode converts to the format reported here, which can differ from the one asked for.
    Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels);
    Mix_AllocateChannels(kChannels);
    r.open = true;
    return r;
}

void AudioPlayer::Finish(const OpenResult& r) {
    audioStarted = r.started;
    open = r.open;
    if (open) {
        engine::Log::Info("Audio: {} Hz, {} channels", deviceRate, deviceChannels);
    } else {
        engine::Log::Warning("Audio: {}; the game runs silent", r.error);
    }
}

void AudioPlayer::BeginOpen() {
    // Assigning to a thread that is still joinable would end the process, so a second call must
    // return here.
    if (open || audioStarted || opener.joinable()) return;
    opener = std::thread([this] {
        opened = OpenDevice();
        SDL_TLSCleanup();  // SDL's per-thread error text, which it frees only on its own threads
    });
}

bool AudioPlayer::Open() {
    if (opener.joinable()) {
        opener.join();
        Finish(opened);
        return open;
    }
    if (open) return true;
    Finish(OpenDevice());
    return open;
}

void AudioPlayer::Close() {
    // Closing before Open was called: the worker's result is taken over without logging, so that a
    // device it did open is still released below.
    if (opener.joinable()) {
        opener.join();
        audioStarted = opened.started;
        open = opened.open;
    }
    if (open) {
        Mix_HaltChannel(-1);
        for (ClipSlot& s : clips) {
            if (s.chunk) Mix_FreeChunk(s.chunk);
            s.chunk = nullptr;
        }
        clips.clear();
        voices.clear();
        Mix_CloseAudio();
        Mix_Quit();
        open = false;
    }
    if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted = false;
}

int AudioPlayer::Volume(float v) {
    // Adding 0.5 rounds to the nearest step of the mixer's 0 to 128: 0.7 gives 89.6, then 90.1, so
    // 90.
    return static_cast<int>(engine::Clamp01(v) * MIX_MAX_VOLUME + 0.5f);
}

bool AudioPlayer::Decode(engine::AudioClip& clip, ClipSlot& slot) {
    if (!clip.file.empty()) {
        slot.chunk = Mix_LoadWAV(clip.file.string().c_str());
        if (!slot.chunk) {
            engine::Log::Error("Audio: '{}' could not be decoded: {}", clip.file.string(),
                               Mix_GetError());
            return false;
        }
        // The mixer has already converted the chunk to the device format, so its size gives the
        // length: 16-bit stereo is 4 bytes a frame, and at 44100 Hz 441000 bytes last 2.5 s.
        if (clip.length <= 0.0f) {
            const int bytesPerFrame = SDL_AUDIO_BITSIZE(deviceFormat) / 8 * deviceChannels;
            clip.length = static_cast<float>(slot.chunk->alen) /
                          static_cast<float>(bytesPerFrame * deviceRate);
        }
        return true;
    }
    if (clip.samples.empty() || clip.channels <= 0) {
        engine::Log::Error("Audio: clip '{}' has no file and no samples", clip.name);
        return false;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip.channels), clip.sampleRate,
                          deviceFormat, static_cast<Uint8>(deviceChannels), deviceRate) < 0) {
        engine::Log::Error("Audio: clip '{}' cannot be converted: {}", clip.name, SDL_GetError());
        return false;
    }
    const size_t bytes = clip.samples.size() * sizeof(float);
    cvt.len = static_cast<int>(bytes);
    // SDL converts in place, so the buffer needs room for the largest intermediate stage, len_mult
    // times the input. It is cut to the real result afterwards.
    slot.pcm.assign(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)), 0);
    std::memcpy(slot.pcm.data(), clip.samples.data(), bytes);
    cvt.buf = slot.pcm.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        engine::Log::Error("Audio: clip '{}' cannot be converted: {}", clip.name, SDL_GetError());
        return false;
    }
    slot.pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk points into slot.pcm without copying it, so pcm must not be resized while the
    // chunk lives. Growing the list of slots is fine: moving a vector keeps its buffer.
    slot.chunk = Mix_QuickLoad_RAW(slot.pcm.data(), static_cast<Uint32>(slot.pcm.size()));
    return slot.chunk != nullptr;
}

Mix_Chunk* AudioPlayer::ChunkFor(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return nullptr;
    const uint32_t h = clip->playerHandle;
    // The number alone proves nothing: a clip can still carry one from before Close emptied the
    // slots, so the owner must match too.
    if (h > 0 && h <= clips.size() && clips[h - 1].owner.lock() == clip) {
        return clips[h - 1].failed ? nullptr : clips[h - 1].chunk;
    }
    // A slot whose clip is gone but whose chunk remains is not free yet; reusing it would lose the
    // chunk before SweepClips can release it.
    auto freeSlot = std::find_if(clips.begin(), clips.end(),
                                 [](const ClipSlot& s) { return s.owner.expired() && !s.chunk; });
    if (freeSlot == clips.end()) {
        clips.emplace_back();
        freeSlot = clips.end() - 1;
    }
    ClipSlot& slot = *freeSlot;
    slot = ClipSlot{};
    slot.owner = clip;
    clip->playerHandle = static_cast<uint32_t>(freeSlot - clips.begin()) + 1;
    slot.failed = !Decode(*clip, slot);  // logged once: a failed slot is kept
    return slot.failed ? nullptr : slot.chunk;
}

void AudioPlayer::SweepClips() {
    for (ClipSlot& s : clips) {
        if (s.owner.expired() && s.chunk) {
            // The chunk goes before pcm, because the mixer may still be reading from that buffer.
            Mix_FreeChunk(s.chunk);  // halts any channel still playing it
            s.chunk = nullptr;
            s.pcm.clear();
            s.pcm.shrink_to_fit();
        }
    }
}

void AudioPlayer::Update() {
    // Taken before the device check, so a silent game empties the queue too.
    engine::AudioSettings::TakeOneShots(shots);
    if (!open) return;

    // Sounds that ended by themselves, or whose source went away or stopped.
    for (Voice& v : voices) {
        // A changed play count means the source was restarted: a voice started at count 2 whose
        // source is now at 3 is halted here, and the loop below starts it afresh in the same
        // Update.
        engine::AudioSource* s = v.source.Get();
        const bool live =
            s && s->isActiveAndEnabled() && s->isPlaying() && s->playCount() == v.playCount;
        if (!live) {
            Mix_HaltChannel(v.channel);
            v.channel = -1;
        } else if (!Mix_Playing(v.channel)) {
            s->PlayerFinished(v.playCount);
            v.channel = -1;
        }
    }
    std::erase_if(voices, [](const Voice& v) { return v.channel < 0; });

    for (engine::AudioSource* s : engine::AudioSource::Enabled()) {
        auto it = std::find_if(voices.begin(), voices.end(),
                               [&](const Voice& v) { return v.source.Get() == s; });
        if (it == voices.end() && s->isPlaying()) {
            Mix_Chunk* chunk = ChunkFor(s->clip);
            if (!chunk) continue;
            const int channel = Mix_PlayChannel(-1, chunk, s->loop ? -1 : 0);
            if (channel < 0) continue;  // all channels busy: try again next frame
            voices.push_back(Voice{engine::Ref<engine::AudioSource>(s), s->playCount(), channel});
            it = voices.end() - 1;
        }
        // Set for new voices as well, since a mixer channel keeps the volume of whatever it played
        // before.
        if (it != voices.end()) Mix_Volume(it->channel, Volume(s->EffectiveVolume()));
    }

    // One-shots get no voice: their volume is fixed at the start, and one that finds all channels
    // busy is dropped, not tried again.
    for (const engine::OneShot& shot : shots) {
        Mix_Chunk* chunk = ChunkFor(shot.clip);
        if (!chunk) continue;
        const int channel = Mix_PlayChannel(-1, chunk, 0);
        if (channel >= 0)
            Mix_Volume(channel, Volume(shot.volume * engine::AudioSettings::masterVolume()));
    }
    shots.clear();

    if (++framesSinceSweep >= kFramesPerSweep) {
        framesSinceSweep = 0;
        SweepClips();
    }
}

}  // namespace app
