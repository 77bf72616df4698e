#pragma once
// One cell of every skin list: the shop's items with their price or
// "Owned", the equipment screen's owned items with the selected one framed,
// and the gacha's cards with a pulsing "new" label. Sits on the root of the
// cell template, wired to the cell's own images, label and button; a setup
// fills it and may run again at any time. A tap on an equipment cell writes
// the selection through SkinManager; the cell reads nothing else itself.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/Skin/SkinRecords.h"

namespace game {

class SkinManager;

class SkinItemUI : public engine::Component {
public:
    // The background colour of one rarity (authored; no built-in entries).
    struct RarityColor {
        Rarity rarity = Rarity::Common;
        engine::Vec4 color{1.0f};  // red, green, blue, alpha in 0..1
    };

    static inline const engine::Vec4 kBuyColour{1.0f, 0.92156863f, 0.015686275f, 1.0f};  // for sale
    static inline const engine::Vec4 kOwnedColour{1.0f, 1.0f, 1.0f, 1.0f};

    engine::Ref<engine::Image> icon;          // the item's picture
    engine::Ref<engine::Button> pilihButton;  // the tap target (shop and equipment)
    engine::Ref<engine::Image> buttonImage;   // optional: the equipment frame
    engine::Ref<engine::Image> buyImage;      // optional: the shop's buy plate
    engine::Sprite spriteAktif;               // frame of the selected item
    engine::Sprite spriteNonaktif;            // frame of any other item
    engine::Ref<engine::Label> hargaText;     // optional: price or "Owned"
    std::optional<LayanganSkin> currentSkin;  // set by SetupLayangan
    std::optional<EkorSkin> currentEkor;      // set by SetupEkor
    std::optional<BenangSkin> currentBenang;  // set by SetupBenang
    engine::Ref<SkinManager> skinManager;     // set by the equipment setups
    std::function<void(const LayanganSkin&)> onSkinDipilih;
    std::function<void(const EkorSkin&)> onEkorDipilih;
    std::function<void(const BenangSkin&)> onBenangDipilih;
    engine::Ref<engine::Image> currencyIconImage;  // optional: beside the price, or the owned badge
    engine::Sprite coinSprite;
    engine::Sprite diamondSprite;
    engine::Sprite voradoOwned;               // the owned badge
    engine::Ref<engine::Object> glowVf;       // shown for Mythic items only
    engine::Ref<engine::Object> glowVf2;      // shown together with glowVf
    engine::Ref<engine::Image> bg;            // optional: tinted by rarity
    std::vector<RarityColor> rarityColors;
    engine::Ref<engine::Object> newLabel;     // optional: a gacha card's "new" label

    void SetupShop(const std::string& skinID, const engine::Sprite& itemIcon, int harga, Rarity rarity,
                   bool isUnlocked, CurrencyType tipeMataUang, std::function<void()> onBeliCallback = {});
    void SetupLayangan(const LayanganSkin& skin, SkinManager* manager,
                       std::function<void(const LayanganSkin&)> onDipilihCallback = {});
    void SetupBenang(const BenangSkin& benang, SkinManager* manager,
                     std::function<void(const BenangSkin&)> onDipilihCallback = {});
    void SetupEkor(const EkorSkin& ekor, SkinManager* manager,
                   std::function<void(const EkorSkin&)> onDipilihCallback = {});
    void SetupLayangangGacha(const LayanganSkin& skin, bool isNew);

    // The first authored colour of the rarity, else white.
    engine::Vec4 GetColorFromSettings(Rarity rarity) const;

private:
    void ShowIconAndGlow(const engine::Sprite& itemIcon, Rarity rarity);
    void TintBackground(Rarity rarity);
    void ShowFrame(bool selected);
    void HidePrice();
    void SetTap(std::function<void()> onTap);
};

}  // namespace game
