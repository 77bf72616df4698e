#pragma once
// A picture: RGBA8 pixels kept in memory (so tests can read them), loaded
// from a PNG or made in code. The front end uploads it to the GPU once and
// again whenever `version` changes.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Linear, Nearest };

class Texture {
public:
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // RGBA8, rows from the top
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Linear;
    bool mipmaps = true;
    uint64_t version = 1;         // bump after editing pixels
    uint32_t gpuHandle = 0;       // owned by the front end's renderer
    uint64_t gpuVersion = 0;      // the version last uploaded

    // Loads a PNG (or any picture stb_image reads). Logs and returns null on failure.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    // A texture of one colour, or filled by a function of (x, y) in pixels.
    static std::shared_ptr<Texture> Solid(std::string name, int width, int height, Vec4 colour);
    template <typename Fn>
    static std::shared_ptr<Texture> Generate(std::string name, int width, int height, Fn colourAt);
    // A small magenta and black check, for anything that failed to load.
    static std::shared_ptr<Texture> Missing();

    Vec4 GetPixel(int x, int y) const;  // colour in [0, 1]; clamped coordinates
    void SetPixel(int x, int y, Vec4 colour);
};

template <typename Fn>
std::shared_ptr<Texture> Texture::Generate(std::string name, int width, int height, Fn colourAt) {
    auto t = Solid(std::move(name), width, height, Vec4(0.0f));
    for (int y = 0; y < t->height; ++y) {
        for (int x = 0; x < t->width; ++x) t->SetPixel(x, y, colourAt(x, y));
    }
    return t;
}

}  // namespace engine
