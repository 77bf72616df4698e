#pragma once
// Writes what the current OpenGL framebuffer holds to a PNG file: the frame
// just drawn, before it is shown.
#include <filesystem>

namespace app {

// width, height: pixels of the framebuffer. False (logged) on failure.
bool SaveScreenshot(const std::filesystem::path& file, int width, int height);

}  // namespace app
