/*
 * Makes clips from a file or from a formula. Load opens the file and has WaveLength read just
 * enough of the header to work out the length; it decodes nothing, so samples stays empty. Tone
 * fills samples itself and touches no file. A file that opens but whose header can't be used still
 * gives a clip, with length 0 and a warning.
 */
#include "engine/media/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Joins the bytes by hand, lowest first as RIFF stores them, so the machine's own byte order
// doesn't matter: 44 AC 00 00 gives 44100.
uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The length of a RIFF WAVE file from its fmt and data chunks; 0 when the
// header is not one we understand (the mixer may still play it), with
// `problem` saying why, and also set when the sound is cut short.
float WaveLength(std::ifstream& in, std::string& problem) {
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    in.seekg(0, std::ios::beg);
    // Set ahead of each stage, so an early return already carries its reason.
    problem = "it is not a WAVE file";
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return 0.0f;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return 0.0f;
    problem = "its WAVE header ends early or has no data";
    uint32_t byteRate = 0;
    // At most 64 chunks are looked at, which bounds the work on a file made of countless tiny
    // ones.
    for (int guard = 0; guard < 64; ++guard) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return 0.0f;
        const uint32_t size = Le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmtChunk[16];
            if (!in.read(reinterpret_cast<char*>(fmtChunk), 16)) return 0.0f;
            byteRate = Le32(fmtChunk + 8);
            // 16 bytes are already read; this skips the rest and the pad byte that follows an
            // odd-sized chunk: size 18 skips 2, size 19 skips 4.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            const std::streamoff left = fileSize - static_cast<std::streamoff>(in.tellg());
            problem = static_cast<std::streamoff>(size) > left ? "it is cut short"
                      : byteRate == 0                          ? "its WAVE header has no sample rate"
                                                               : "";
            // Uses the size the header declares, even when the file is cut short: 176400 bytes at
            // 88200 a second give 2 seconds.
            return byteRate > 0 ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.0f;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return 0.0f;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Sound '{}' could not be opened; it stays silent", file.string());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = file.stem().string();
    clip->file = file;
    std::string problem;
    clip->length = WaveLength(in, problem);
    if (!problem.empty()) Log::Warning("Sound '{}': {}; it may play wrongly or not at all", file.string(), problem);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Tone(std::string name, float frequency, float seconds,
                                           float loudness, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate > 0 ? sampleRate : 44100;
    // Negative seconds give 0 samples; the loop is then skipped, and with it the division by
    // count.
    const size_t count = static_cast<size_t>(std::max(0.0f, seconds) * clip->sampleRate);
    clip->samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / clip->sampleRate;
        const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        clip->samples[i] = loudness * fade * std::sin(2.0f * 3.14159265f * frequency * t);
    }
    // Taken from the whole samples made, not from the seconds asked for, so it matches the data.
    clip->length = static_cast<float>(count) / clip->sampleRate;
    return clip;
}

}  // namespace engine
