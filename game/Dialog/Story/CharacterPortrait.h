#pragma once
// The speakers' portraits in the story dialogues, painted in code from a
// few colours: a round backdrop, the shoulders in a shirt, a face with hair
// and an optional headband or cap.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

namespace game {

struct PortraitLook {
    engine::Vec4 backdrop{0.30f, 0.66f, 1.0f, 1.0f};
    engine::Vec4 skin{0.80f, 0.60f, 0.42f, 1.0f};
    engine::Vec4 hair{0.10f, 0.08f, 0.07f, 1.0f};
    engine::Vec4 shirt{0.9f, 0.3f, 0.25f, 1.0f};
    std::string headwear = "none";  // "none", "band" or "cap"
    engine::Vec4 headwearColour{1.0f, 0.74f, 0.16f, 1.0f};
};

bool IsKnownHeadwear(std::string_view headwear);

engine::Sprite PaintCharacterPortrait(const std::string& name, const PortraitLook& look, int size = 128);

}  // namespace game
