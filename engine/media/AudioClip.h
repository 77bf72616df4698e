#pragma once
// A sound: a file the front end decodes (WAV, OGG, MP3, whatever its mixer
// reads), or samples made in code. `length` is known for WAV files and for
// made samples; for other files it stays 0 and the front end tells the
// sources when the sound has ended.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    std::string name;
    std::filesystem::path file;  // empty for a clip made in code
    std::vector<float> samples;  // made in code: interleaved, -1..1
    int channels = 1;
    int sampleRate = 44100;     // samples a second per channel
    float length = 0.0f;        // seconds; 0 when unknown
    uint32_t playerHandle = 0;  // owned by the front end's audio player

    // A missing or unreadable file logs an error and gives null (sources
    // with no clip stay silent).
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
    // A sine tone that fades out, for placeholders and tests.
    static std::shared_ptr<AudioClip> Tone(std::string name, float frequency, float seconds,
                                           float loudness = 0.3f, int sampleRate = 44100);
};

}  // namespace engine
