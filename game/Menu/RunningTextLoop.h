#pragma once
// A tips marquee: the tips, shuffled once, run endlessly from right to left
// with an inline icon between them. The label holds the row of tips twice
// over, so jumping back by half its width is seamless. Sits on the label's
// object (or beside it); start and per-frame callbacks.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteSet.h"

namespace game {

class RunningTextLoop : public engine::Component {
public:
    static constexpr const char* kSeparator = "  <sprite=0>  ";

    engine::Ref<engine::Label> textUI;            // the marquee label
    float scrollSpeed = 50.0f;                    // canvas units per second
    std::vector<std::string> tips;                // each may run over several lines
    engine::Ref<engine::RectTransform> textRect;  // the label's rectangle, found at start
    float resetX = 0.0f;  // half the label's width: where the scroll jumps back
    std::shared_ptr<const engine::SpriteSet> spriteAsset;  // sprite 0 separates the tips

private:
    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
