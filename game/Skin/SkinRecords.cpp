/*
 * Converts rarities, currencies and idle styles to and from their text names, and checks ids. Both
 * directions use the same tables, with the enum value as the index.
 */
#include "game/Skin/SkinRecords.h"

#include <array>

namespace game {

namespace {
// The order must match the enum values: "Mythic" at index 4 becomes Rarity 4. Inserting a name in
// the middle shifts those after it.
constexpr std::array<const char*, 5> kRarities{"Common", "Rare", "Epic", "Legendary", "Mythic"};
constexpr std::array<const char*, 2> kCurrencies{"Coin", "Diamond"};
constexpr std::array<const char*, 2> kIdleModes{"Sumbar", "Bali"};

template <typename E, size_t N>
std::optional<E> FromName(const std::array<const char*, N>& names, std::string_view name) {
    // The match is exact and case-sensitive, so "mythic" gives nullopt.
    for (size_t i = 0; i < N; ++i) {
        if (name == names[i]) return static_cast<E>(i);
    }
    return std::nullopt;
}

template <size_t N>
const char* NameOf(const std::array<const char*, N>& names, int value) {
    // The range check keeps a value cast from a bad number from indexing outside the table.
    return value >= 0 && value < static_cast<int>(N) ? names[static_cast<size_t>(value)] : "?";
}
}  // namespace

const char* RarityName(Rarity rarity) { return NameOf(kRarities, static_cast<int>(rarity)); }
const char* CurrencyTypeName(CurrencyType type) { return NameOf(kCurrencies, static_cast<int>(type)); }
const char* IdleModeName(IdleMode mode) { return NameOf(kIdleModes, static_cast<int>(mode)); }

std::optional<Rarity> RarityFromName(std::string_view name) { return FromName<Rarity>(kRarities, name); }
std::optional<CurrencyType> CurrencyTypeFromName(std::string_view name) {
    return FromName<CurrencyType>(kCurrencies, name);
}
std::optional<IdleMode> IdleModeFromName(std::string_view name) {
    return FromName<IdleMode>(kIdleModes, name);
}

// "b04" passes, while "b04,e04" and an empty id fail.
bool IsStorableSkinId(std::string_view id) {
    return !id.empty() && id.find(',') == std::string_view::npos;
}

}  // namespace game
