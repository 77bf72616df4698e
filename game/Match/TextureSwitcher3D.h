#pragma once
// A developer aid: each press of the key N puts the next texture of the
// list on a renderer's material (its own copy) as the main texture, round
// and round. Indices wrap into the list, negative ones too. Start and frame
// callbacks.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"

namespace game {

class TextureSwitcher3D : public engine::Component {
public:
    static constexpr const char* kKey = "n";

    engine::Ref<engine::Renderer> targetRenderer;           // whose material's texture switches
    std::vector<std::shared_ptr<engine::Texture>> textures;  // the textures to cycle through
    int currentIndex = 0;                                    // the texture shown

    // Puts textures[index] on the target's material; an index outside the
    // list wraps into it (logged). currentIndex follows.
    void SetTexture(int index);
    // Moves on to the next texture; nothing without textures or a target.
    void NextTexture();

private:
    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
