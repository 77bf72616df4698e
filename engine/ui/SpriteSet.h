#pragma once
// The inline pictures a label can show with <sprite=N>: an ordered list of
// sprites and how big they sit in a line of text. Labels share sets through
// shared pointers; a label without one uses the default set.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteSet {
public:
    std::string name;
    std::vector<Sprite> sprites;  // <sprite=N> shows entry N
    float scale = 1.0f;           // sprite height as a multiple of the font size
    float descent = 0.18f;        // how far the sprite reaches below the baseline, times the font size
    float spacing = 0.08f;        // extra advance after a sprite, times the font size

    const Sprite* Find(int index) const;  // nullptr when out of range

    static std::shared_ptr<SpriteSet> Default();
    static void SetDefault(std::shared_ptr<SpriteSet> set);
};

}  // namespace engine
