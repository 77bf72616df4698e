/*
 * Start and the key press both end in SetTexture, which wraps the index, stores it and writes the
 * texture to the material. currentIndex is public and may hold any value, so it is wrapped
 * wherever it is used.
 */
#include "game/Match/TextureSwitcher3D.h"

#include "engine/core/Log.h"
#include "engine/media/Input.h"

namespace game {

namespace {
// Modulo that never goes negative; count > 0.
int Wrap(int index, int count) {
    // The remainder takes the sign of the index in C++: -1 % 4 is -1, and adding 4 gives 3.
    const int r = index % count;
    return r < 0 ? r + count : r;
}
}  // namespace

void TextureSwitcher3D::OnStart() {
    // Tested here so that a component left without textures or target starts without SetTexture's
    // warning.
    if (!textures.empty() && targetRenderer) SetTexture(currentIndex);
}

void TextureSwitcher3D::OnFrame(const engine::FrameTime&) {
    if (engine::Input::Get().GetKeyDown(kKey)) NextTexture();
}

void TextureSwitcher3D::NextTexture() {
    if (textures.empty() || !targetRenderer) return;
    const int count = static_cast<int>(textures.size());
    // The inner wrap brings an outside index into range before the 1 is added, so the sum cannot
    // overflow. With four textures, 3 becomes 4 and wraps to 0.
    SetTexture(Wrap(Wrap(currentIndex, count) + 1, count));
}

void TextureSwitcher3D::SetTexture(int index) {
    engine::Renderer* target = targetRenderer.Get();
    if (textures.empty() || !target) {
        engine::Log::Warning("Texture switch '{}': no {} to show texture {} on", object().name(),
                             textures.empty() ? "textures" : "target", index);
        return;
    }
    const int count = static_cast<int>(textures.size());
    const int wrapped = Wrap(index, count);
    if (wrapped != index) {
        engine::Log::Warning("Texture switch '{}': texture {} out of 0..{}, {} shown",
                             object().name(), index, count - 1, wrapped);
    }
    // Stored before the empty-slot test, so the next key press moves past an empty entry instead
    // of stopping at it.
    currentIndex = wrapped;
    const std::shared_ptr<engine::Texture>& texture = textures[static_cast<size_t>(wrapped)];
    if (!texture) {
        engine::Log::Warning("Texture switch '{}': texture {} is empty, kept the last one",
                             object().name(), wrapped);
        return;
    }
    target->material().mainTexture = texture;
}

}  // namespace game
