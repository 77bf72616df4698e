#pragma once
// Draws the UI canvases of the running scene into a Dear ImGui draw list.
// The window calls Init once after making the ImGui context and before the
// ImGui backends build their font texture, then Draw once per frame between
// ImGui::NewFrame and ImGui::Render. Text uses DejaVu Sans and Bold loaded
// at several pixel sizes from the same files the engine measures with, each
// glyph placed where the engine's layout put it; textures come from the
// front end's GPU cache when one is given, else are uploaded here.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

struct ImDrawList;

namespace engine {
class Scene;
class Texture;
struct UiDrawList;
}  // namespace engine

namespace app {

class UiRenderer {
public:
    // The GL texture name for a texture (uploading it if needed); 0 when it has none.
    using TextureSource = std::function<unsigned(const std::shared_ptr<engine::Texture>&)>;

    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Loads fonts into the current ImGui context. False (with a log line) when
    // no font could be loaded; drawing then uses ImGui's built-in font.
    bool Init(const std::filesystem::path& contentDir);
    // Paints the scene's canvases ahead of drawing them, so the front end can
    // learn which parts of the window the UI will cover opaquely before it
    // draws the world under them. windowSize in pixels.
    void Prepare(engine::Scene& scene, engine::Vec2 windowSize);
    // Rectangles of the window, in pixels from its bottom-left corner, that
    // the prepared UI paints over with fully opaque colour: whatever is drawn
    // there before the UI cannot be seen.
    const std::vector<engine::UiRect>& opaqueAreas() const;
    // windowSize in pixels. Draws what Prepare painted for this frame, or
    // paints the scene first when it was not prepared.
    void Draw(engine::Scene& scene, ImDrawList* drawList, engine::Vec2 windowSize);
    // Lets the front end's GPU cache own UI textures too. Without it the
    // renderer keeps its own copies (it never writes Texture::gpuHandle).
    void SetTextureSource(TextureSource source);
    // What the last Draw drew, for tests.
    const engine::UiDrawList& lastDrawList() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace app
