#pragma once
// A kite, string or tail record for the skin screens' tests: its id, its
// rarity, a display name and an icon painted for its id, so a test can
// tell from a cell's icon which record the cell was made from.
#include <string>

#include "engine/media/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/Skin/SkinRecords.h"

namespace engine::test {

template <class Skin>
Skin SkinRecord(const std::string& id, game::Rarity rarity, std::string name = {}) {
    Skin s;
    s.skinID = id;
    s.namaSkin = std::move(name);
    s.icon = Sprite::FromTexture(Texture::Solid(id, 2, 2, Vec4(1.0f)));
    s.kelangkaan = rarity;
    return s;
}

}  // namespace engine::test
