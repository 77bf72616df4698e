#pragma once
// Draws the UI canvases of the running scene into a Dear ImGui draw list.
// The window calls Init once after making the ImGui context and before the
// ImGui backends build their font texture, then Draw once per frame between
// ImGui::NewFrame and ImGui::Render.
#include <filesystem>

#include "engine/core/Math.h"

struct ImDrawList;

namespace engine {
class Scene;
}

namespace app {

class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    // Loads fonts into the current ImGui context. False (with a log line) when
    // no font could be loaded; drawing then uses ImGui's built-in font.
    bool Init(const std::filesystem::path& contentDir);
    // windowSize in pixels.
    void Draw(engine::Scene& scene, ImDrawList* drawList, engine::Vec2 windowSize);
};

}  // namespace app
