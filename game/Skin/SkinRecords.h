#pragma once
// The skin records: one per kite skin, string skin and tail skin, read from
// content/skins/*.json by SkinCatalogue. A kite skin's picture and every
// item's icon are painted from the record's authored pattern when the
// catalogue loads (or read from a PNG the record names). Records carry no
// behaviour. Ids are compared exactly and never hold ",".
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/media/Material.h"
#include "engine/media/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/Kite/KiteTuning.h"

namespace game {

enum class Rarity : int { Common = 0, Rare = 1, Epic = 2, Legendary = 3, Mythic = 4 };
enum class CurrencyType : int { Coin = 0, Diamond = 1 };

const char* RarityName(Rarity rarity);  // "Common" ... "Mythic"
const char* CurrencyTypeName(CurrencyType type);
const char* IdleModeName(IdleMode mode);
std::optional<Rarity> RarityFromName(std::string_view name);
std::optional<CurrencyType> CurrencyTypeFromName(std::string_view name);
std::optional<IdleMode> IdleModeFromName(std::string_view name);

struct LayanganSkin {
    std::string skinID;
    std::string namaSkin;
    engine::Sprite icon;
    Rarity kelangkaan = Rarity::Common;
    std::shared_ptr<engine::Texture> texture;  // the kite's picture
    bool isBig = false;                        // size class
    IdleMode defaultIdleMode = IdleMode::Sumbar;
    int harga = 0;                             // price
    CurrencyType tipeMataUang = CurrencyType::Coin;
    float speed = 0.0f;         // 0-10: scales climbing and sinking
    float health = 0.0f;        // 0-500: maximum health
    float regeneration = 0.0f;  // 0-40: health per regeneration run
};

struct BenangSkin {
    std::string skinID;
    std::string namaSkin;
    engine::Sprite icon;
    Rarity kelangkaan = Rarity::Common;
    std::shared_ptr<engine::Material> material;  // the string line's look
    float sharpness = 0.0f;   // 0-10: base attack
    float maxLength = 100.0f; // 100-500: longest string, m
    float durability = 0.0f;  // 0-10: percent of duel damage not taken
    int harga = 0;
    CurrencyType tipeMataUang = CurrencyType::Coin;
};

struct EkorSkin {
    std::string skinID;
    std::string namaSkin;
    engine::Sprite icon;
    Rarity kelangkaan = Rarity::Common;
    std::shared_ptr<engine::Material> material;  // the tail lines' look
    int harga = 0;
    CurrencyType tipeMataUang = CurrencyType::Coin;
};

// The authoring ranges of the stats.
namespace skinrange {
inline constexpr float kSpeedMax = 10.0f;
inline constexpr float kHealthMax = 500.0f;
inline constexpr float kRegenerationMax = 40.0f;
inline constexpr float kSharpnessMax = 10.0f;
inline constexpr float kMaxLengthMin = 100.0f;
inline constexpr float kMaxLengthMax = 500.0f;
inline constexpr float kDurabilityMax = 10.0f;
}  // namespace skinrange

// An id that survives the stored "UnlockedSkins" list: not empty, no ",".
bool IsStorableSkinId(std::string_view id);

}  // namespace game
