#pragma once
// Which skins the AI kites of each level may wear: per level the rarest
// kite skin and the rarest string skin an opponent of that level is drawn
// from (every tail is allowed). Early opponents fly early gear; the last
// level, and the bosses, may wear anything. Read from
// content/tuning/aiskins.json; a missing or damaged file, or a level it
// does not list, is logged and that level wears the whole catalogue.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Skin/SkinCatalogue.h"
#include "game/Skin/SkinRecords.h"

namespace game {

struct AIWardrobe {
    struct Level {
        Rarity maxKite = Rarity::Mythic;    // rarest kite skin worn
        Rarity maxBenang = Rarity::Mythic;  // rarest string skin worn
    };
    std::vector<Level> levels;  // by AI level (SimpleMapMenu::aiLevel)
    std::string source;         // the file, for the log lines

    // {"levels": [{"maxKite": "Common", "maxBenang": "Common"}, ...]}
    static AIWardrobe Parse(const std::string& text, const std::string& source);
    static AIWardrobe Load(const std::filesystem::path& file);

    // The catalogue with only the kites and strings AI level `level` may
    // wear. A level the file does not list, or a ceiling that would leave
    // a list empty, keeps that list whole (logged).
    std::shared_ptr<const SkinCatalogue> Dress(const std::shared_ptr<const SkinCatalogue>& all,
                                               int level) const;
};

}  // namespace game
