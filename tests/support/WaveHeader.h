#pragma once
// The 44-byte header of a 16-bit mono WAV file at 8000 Hz (16000 bytes a
// second) announcing `dataBytes` bytes of sound, for tests that write
// sounds of their own: append the sound bytes, or cut it to damage it.
#include <cstdint>
#include <string>

namespace engine::test {

inline std::string WaveHeader(uint32_t dataBytes) {
    std::string out;
    auto u32 = [&](uint32_t v) { out.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.append(reinterpret_cast<const char*>(&v), 2); };
    out += "RIFF";
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    return out;
}

}  // namespace engine::test
