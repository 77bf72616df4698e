/*
 * Fills one list cell for any of its three uses: a shop item, an equipment choice or a gacha card.
 * The setups share the private helpers for picture, glow and tint, and overwrite what an earlier
 * setup left. The shop and equipment setups also replace the button's tap listener. An equipment
 * tap first stores the chosen id and then runs the callback. Widget references are checked for
 * null at each use, so a template may leave some of them unwired.
 */
#include "game/Skin/SkinItemUI.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/tween/Tweens.h"
#include "game/Skin/SkinManager.h"

namespace game {

using engine::Object;
using engine::Sprite;
using engine::Vec4;

Vec4 SkinItemUI::GetColorFromSettings(Rarity rarity) const {
    for (const RarityColor& entry : rarityColors) {
        if (entry.rarity == rarity) return entry.color;
    }
    // All four components are 1, so a rarity without an entry gives an opaque background instead
    // of keeping the tint of the previous item.
    return Vec4(1.0f);
}

// Both glows are switched on or off on each call, so a cell that goes from a Mythic item to a
// Common one loses its glow.
void SkinItemUI::ShowIconAndGlow(const Sprite& itemIcon, Rarity rarity) {
    if (engine::Image* image = icon.Get()) image->sprite = itemIcon;
    const bool mythic = rarity == Rarity::Mythic;
    if (Object* glow = glowVf.Get()) glow->SetActive(mythic);
    if (Object* glow = glowVf2.Get()) glow->SetActive(mythic);
}

void SkinItemUI::TintBackground(Rarity rarity) {
    engine::Image* image = bg.Get();
    if (!image) return;
    // A colour fade still running from an earlier setup would paint over this one.
    engine::Tweens::Kill(image);
    image->colour = GetColorFromSettings(rarity);
}

// The frame is chosen once, during setup. A tap does not redraw it here: the newly chosen cell and
// the one chosen before both change frame only when they are set up again.
void SkinItemUI::ShowFrame(bool selected) {
    if (engine::Image* frame = buttonImage.Get()) frame->sprite = selected ? spriteAktif : spriteNonaktif;
}

void SkinItemUI::HidePrice() {
    if (engine::Label* price = hargaText.Get()) price->object().SetActive(false);
}

void SkinItemUI::SetTap(std::function<void()> onTap) {
    engine::Button* button = pilihButton.Get();
    if (!button) {
        engine::Log::Warning("SkinItemUI: {} has no pilihButton; taps do nothing", object().name());
        return;
    }
    // Clearing first keeps one listener per button. Without it, a cell set up three times would
    // run three actions on one tap, two of them for old items. Listeners added elsewhere to this
    // button's onClick are dropped too.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(onTap));
}

void SkinItemUI::SetupShop(const std::string& skinID, const Sprite& itemIcon, int harga, Rarity rarity,
                           bool isUnlocked, CurrencyType tipeMataUang, std::function<void()> onBeliCallback) {
    (void)skinID;
    ShowIconAndGlow(itemIcon, rarity);
    if (engine::Label* price = hargaText.Get()) {
        // HidePrice switches this same label off, so it has to be switched on again here. The
        // plate and the currency icon are updated only in a cell that has the label.
        price->object().SetActive(true);
        if (!isUnlocked) {
            if (engine::Image* currency = currencyIconImage.Get()) {
                currency->sprite = tipeMataUang == CurrencyType::Coin ? coinSprite : diamondSprite;
            }
            price->text = fmt::format("{}", harga);
            if (engine::Image* plate = buyImage.Get()) plate->colour = kBuyColour;
        } else {
            price->text = "Owned";
            if (engine::Image* plate = buyImage.Get()) plate->colour = kOwnedColour;
            if (engine::Image* currency = currencyIconImage.Get()) currency->sprite = voradoOwned;
        }
    }
    if (isUnlocked) {
        SetTap([] { engine::Log::Info("Item ini sudah kamu miliki!"); });
    } else {
        SetTap([buy = std::move(onBeliCallback)] {
            // The callback is empty by default, and calling an empty std::function throws.
            if (buy) buy();
        });
    }
    TintBackground(rarity);
}

void SkinItemUI::SetupLayangan(const LayanganSkin& skin, SkinManager* manager,
                               std::function<void(const LayanganSkin&)> onDipilihCallback) {
    // The cell keeps its own copy of the record, so the tap does not depend on the caller's list
    // staying alive.
    currentSkin = skin;
    skinManager = manager;
    onSkinDipilih = std::move(onDipilihCallback);
    ShowIconAndGlow(skin.icon, skin.kelangkaan);
    HidePrice();
    ShowFrame(SkinManager::GetCurrentSkinID() == skin.skinID);
    // The listener holds a Ref instead of a bare pointer, so a tap can find out that the cell is
    // gone and do nothing.
    engine::Ref<SkinItemUI> self = this;
    SetTap([self] {
        SkinItemUI* cell = self.Get();
        if (!cell || !cell->currentSkin) return;
        // The selection store keeps no state of its own: a cell without one still stores the choice.
        SkinManager::ApplySkin(cell->currentSkin->skinID);
        // The id is already stored at this point, so a callback that sets the cells up again reads
        // the new selection and frames the right one.
        if (cell->onSkinDipilih) {
            const LayanganSkin chosen = *cell->currentSkin;  // the callback may set this cell up again
            // The function is copied as well: a setup run from inside the callback assigns
            // onSkinDipilih, which would otherwise replace the function while it is executing.
            auto callback = cell->onSkinDipilih;
            callback(chosen);
        }
    });
    TintBackground(skin.kelangkaan);
}

void SkinItemUI::SetupBenang(const BenangSkin& benang, SkinManager* manager,
                             std::function<void(const BenangSkin&)> onDipilihCallback) {
    currentBenang = benang;
    skinManager = manager;
    onBenangDipilih = std::move(onDipilihCallback);
    ShowIconAndGlow(benang.icon, benang.kelangkaan);
    TintBackground(benang.kelangkaan);
    HidePrice();
    ShowFrame(SkinManager::GetCurrentBenangID() == benang.skinID);
    engine::Ref<SkinItemUI> self = this;
    SetTap([self] {
        SkinItemUI* cell = self.Get();
        if (!cell || !cell->currentBenang) return;
        SkinManager::ApplyBenang(cell->currentBenang->skinID);
        if (cell->onBenangDipilih) {
            // Record and callback are copied for the same reason as in SetupLayangan: both members
            // may be overwritten during the call.
            const BenangSkin chosen = *cell->currentBenang;
            auto callback = cell->onBenangDipilih;
            callback(chosen);
        }
    });
}

void SkinItemUI::SetupEkor(const EkorSkin& ekor, SkinManager* manager,
                           std::function<void(const EkorSkin&)> onDipilihCallback) {
    currentEkor = ekor;
    skinManager = manager;
    onEkorDipilih = std::move(onDipilihCallback);
    ShowIconAndGlow(ekor.icon, ekor.kelangkaan);
    HidePrice();
    ShowFrame(SkinManager::GetCurrentEkorID() == ekor.skinID);
    engine::Ref<SkinItemUI> self = this;
    SetTap([self] {
        SkinItemUI* cell = self.Get();
        if (!cell || !cell->currentEkor) return;
        SkinManager::ApplyEkor(cell->currentEkor->skinID);
        if (cell->onEkorDipilih) {
            const EkorSkin chosen = *cell->currentEkor;
            auto callback = cell->onEkorDipilih;
            callback(chosen);
        }
    });
    TintBackground(ekor.kelangkaan);
}

// Leaves price, frame and tap listener untouched.
void SkinItemUI::SetupLayangangGacha(const LayanganSkin& skin, bool isNew) {
    ShowIconAndGlow(skin.icon, skin.kelangkaan);
    TintBackground(skin.kelangkaan);
    Object* label = newLabel.Get();
    if (!label) return;
    if (isNew) {
        label->SetActive(true);
        // Tweens of an earlier setup are ended before the scale is reset; otherwise they could
        // write the scale again, and each setup would stack another pair on the label.
        engine::Tweens::Kill(label);
        label->transform().SetLocalScale(engine::Vec3(1.0f));
        engine::Tweens::Scale(*label, 1.2f, 0.5f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tweens::PunchRotation(*label, {0.0f, 0.0f, 10.0f}, 1.0f, 5, 1.0f)
            .SetLoops(-1, engine::LoopType::Restart);
    } else {
        label->SetActive(false);
        engine::Tweens::Kill(label);
    }
}

}  // namespace game
