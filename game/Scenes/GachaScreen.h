#pragma once
// The main menu's "Gacha" screen: the kite catalogue, the odds, the two draw
// buttons and the diamond balance; the meteor effects, the result panel with
// its cards and the not-enough-diamonds notice. Prices, rarity weights and
// the catalogue's order come from content/gacha/gacha.json; a missing file
// or a bad value is logged and the built-in value is used.
#include <filesystem>
#include <string>

#include "engine/core/Object.h"

namespace game {

class GachaLayangan;
struct MenuScreenContext;

// The gacha's authored values.
struct GachaContent {
    int crystalPrice1 = 10;    // diamonds for one draw
    int crystalPrice10 = 90;   // diamonds for ten draws
    float commonRate = 60.0f;  // relative weights, 0..100 each
    float rareRate = 25.0f;
    float epicRate = 10.0f;
    float legendaryRate = 4.0f;
    float mythicRate = 1.0f;
    float animationDuration = 2.0f;  // seconds of the meteor phase, 0..10
    bool sortByRarity = true;        // the catalogue by rarity, then name
    bool descendingOrder = true;     // Mythic first

    static GachaContent Load(const std::filesystem::path& contentDir);
    // The parsed text; `source` names it in the log lines.
    static GachaContent Parse(const std::string& text, const std::string& source);
    void ApplyTo(GachaLayangan& gacha) const;
};

// Builds the screen, hidden, under the context's container.
engine::Object& BuildGachaScreen(const MenuScreenContext& context);

}  // namespace game
