/*
 * Reads the back buffer as RGB, turns its rows over and hands them to stb as a PNG. It must run
 * before the buffers are swapped, while the back buffer still holds the frame.
 */
#include "app/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace app {

bool SaveScreenshot(const std::filesystem::path& file, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const size_t row = static_cast<size_t>(width) * 3;
    std::vector<unsigned char> pixels(row * static_cast<size_t>(height));
    // Packs rows without padding. With the default alignment of 4, a 5-pixel row of 15 bytes would
    // take 16 and the read would run past the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows start at the bottom, a PNG's at the top.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < height; ++y) {
        std::memcpy(&flipped[static_cast<size_t>(y) * row],
                    &pixels[static_cast<size_t>(height - 1 - y) * row], row);
    }
    // An error here is left to show up as the failed write below.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (!stbi_write_png(file.string().c_str(), width, height, 3, flipped.data(),
                        static_cast<int>(row))) {
        engine::Log::Error("Screenshot: could not write {}", file.string());
        return false;
    }
    engine::Log::Info("Screenshot: {} ({}x{})", file.string(), width, height);
    return true;
}

}  // namespace app
