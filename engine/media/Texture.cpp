/*
 * Fills textures from a PNG or from code, always as four bytes per pixel in rows. Solid sizes the
 * buffer, and Generate then overwrites it through SetPixel, so every written pixel also raises the
 * version.
 */
#include "engine/media/Texture.h"

#include <algorithm>

#include "engine/core/Log.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO_WARNINGS
#include <stb/stb_image.h>

namespace engine {

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
    int w = 0, h = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file holds, which the copy of w * h * 4 bytes below
    // relies on.
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        Log::Error("Texture '{}' could not be read: {}", file.string(), stbi_failure_reason());
        return nullptr;
    }
    auto t = std::make_shared<Texture>();
    t->name = file.stem().string();
    t->width = w;
    t->height = h;
    t->pixels.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return t;
}

std::shared_ptr<Texture> Texture::Solid(std::string name, int width, int height, Vec4 colour) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    // Sizes below 1 become 1, so the buffer is never empty.
    t->width = std::max(1, width);
    t->height = std::max(1, height);
    t->pixels.resize(static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4);
    for (int y = 0; y < t->height; ++y) {
        for (int x = 0; x < t->width; ++x) t->SetPixel(x, y, colour);
    }
    return t;
}

std::shared_ptr<Texture> Texture::Missing() {
    // Built on the first call and then shared, so editing it changes it for every user.
    static std::shared_ptr<Texture> missing = [] {
        auto t = Generate("missing", 8, 8, [](int x, int y) {
            // Squares are two pixels wide: (2, 0) sums to 1 and is magenta, (2, 2) sums to 2 and
            // is black.
            return ((x / 2 + y / 2) % 2) ? Vec4(1, 0, 1, 1) : Vec4(0, 0, 0, 1);
        });
        t->filter = TextureFilter::Nearest;
        return t;
    }();
    return missing;
}

Vec4 Texture::GetPixel(int x, int y) const {
    if (width <= 0 || height <= 0) return Vec4(0.0f);
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture::SetPixel(int x, int y, Vec4 colour) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    for (int i = 0; i < 4; ++i) {
        // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128, not 127.
        p[i] = static_cast<uint8_t>(std::clamp(colour[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    ++version;
}

}  // namespace engine
