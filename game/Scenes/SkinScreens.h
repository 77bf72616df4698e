#pragma once
// The skin screens of the main menu: the shop ("Shop") and the equipment
// screen ("Equipment", with its turning 3D preview kite), and the one skin
// cell template every skin list copies (the gacha's cards too). The cells'
// rarity colours and the shop's tab colours come from
// content/skins/skinscreens.json; a missing or damaged file is logged and
// the built-in look is used.
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/Skin/SkinItemUI.h"

namespace game {

struct MenuScreenContext;

// The authored look of the skin screens.
struct SkinScreenLook {
    std::vector<SkinItemUI::RarityColor> rarityColors;  // a cell's background by rarity
    engine::Vec4 tabActive{1.0f, 0.92156863f, 0.015686275f, 1.0f};  // the shop's chosen tab
    engine::Vec4 tabInactive{1.0f, 1.0f, 1.0f, 1.0f};                // the shop's other tabs

    static SkinScreenLook Load(const std::filesystem::path& contentDir);
    // The parsed text; `source` names it in the log lines.
    static SkinScreenLook Parse(const std::string& text, const std::string& source);
};

inline constexpr float kSkinCellWidth = 220.0f;   // canvas units
inline constexpr float kSkinCellHeight = 270.0f;  // canvas units

// The cell template: a SkinItemUI on its root, named "SkinItem", with its
// icon, frame, glows and "NEW" label wired (the gacha's cards).
engine::Template SkinItemCellTemplate(const SkinScreenLook& look);
// The same cell for the shop (a price plate with its currency icon, no
// "NEW" label) and for the equipment lists (no price, no "NEW" label).
engine::Template ShopItemCellTemplate(const SkinScreenLook& look);
engine::Template EquipmentItemCellTemplate(const SkinScreenLook& look);
// One cell made from the template under `parent` (the look of contentDir's
// skinscreens.json, read once per folder).
engine::Object& BuildSkinItemCell(engine::Transform& parent, const std::filesystem::path& contentDir);

// The screens, built hidden under the context's container.
engine::Object& BuildShopScreen(const MenuScreenContext& context);
engine::Object& BuildEquipmentScreen(const MenuScreenContext& context);

}  // namespace game
