#pragma once
// The tutorial steps' pictures, painted in code: round badges in the hold
// buttons' colours with what each button does ("pull", "reelout", "spin"),
// the target ring ("target") and two crossed strings ("cut").
#include <optional>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace game {

// Empty for an unknown name.
std::optional<engine::Sprite> TutorialPicture(std::string_view name);

}  // namespace game
