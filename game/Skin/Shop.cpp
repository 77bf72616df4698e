/*
 * Builds a list of skin cells for the chosen tab and carries out the purchases made from them.
 * Choosing a tab destroys the old cells, creates new ones sorted by rarity, then refreshes the
 * layout and scrolls back. Each cell for which creation succeeds gets a buy action that looks up
 * the wallet, the registry and the ownership again at the tap, as these may have changed since the
 * cell was built. After a purchase just that cell is set up again, not the whole list.
 */
#include "game/Skin/Shop.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiActions.h"
#include "game/Economy/CurrencyManager.h"
#include "game/Skin/SkinItemUI.h"
#include "game/Skin/SkinUnlockSystem.h"

namespace game {

using engine::Object;

void Shop::RegisterActions() {
    engine::UiActions::Register<Shop>("Shop.SetButtonActive", &Shop::SetButtonActive);
}

void Shop::OnStart() {
    opened = true;
    SetButtonActive(0);
}

void Shop::OnEnable() {
    // Until the start callback has run the flag is false, so the first build is left to it and the
    // list is not built twice.
    if (opened) SetButtonActive(shownTab);
}

void Shop::SetButtonActive(int index) {
    // Kept so that the next enabling shows the same tab again. An index outside 0 to 2 is kept as
    // well; the old cells are then removed and no new ones made.
    shownTab = index;
    for (size_t i = 0; i < groupButtons.size(); ++i) {
        engine::Button* button = groupButtons[i].Get();
        if (!button) continue;
        if (engine::Image* image = button->GetComponent<engine::Image>()) {
            image->colour = static_cast<int>(i) == index ? colorAktif : colorTidakAktif;
        }
    }
    if (Object* list = container.Get()) {
        for (engine::Transform* child : list->transform().Children()) engine::Destroy(&child->object());
    }
    switch (index) {
        case 0: GenerateShopItems(allSkins); break;
        case 1: GenerateShopItems(allBenang); break;
        case 2: GenerateShopItems(allEkor); break;
        default: break;
    }
    // The fresh cells need a forced layout before the scroll position is set, because a normalized
    // position depends on the height of the content. All canvases of the scene are rebuilt, not
    // just the one holding the shop.
    if (engine::ScrollRect* scroll = scrollRect.Get()) {
        for (engine::Canvas* canvas : object().scene().FindAll<engine::Canvas>()) {
            if (auto* rect = canvas->GetComponent<engine::RectTransform>()) {
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
            }
        }
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void Shop::GenerateShopItems(const std::vector<LayanganSkin>& records) { Generate(records); }
void Shop::GenerateShopItems(const std::vector<BenangSkin>& records) { Generate(records); }
void Shop::GenerateShopItems(const std::vector<EkorSkin>& records) { Generate(records); }

// One body serves the three record types, which must share the field names used here. As it is
// defined in this file and not in the header, it can be instantiated only from here, which the
// three overloads above do.
template <typename Record>
void Shop::Generate(const std::vector<Record>& records) {
    Object* list = container.Get();
    if (!list) {
        engine::Log::Error("Shop: no container for the list; nothing is shown");
        return;
    }
    // Without a registry the listing goes on with owned false for each item, and the buy action
    // then refuses to sell.
    SkinUnlockSystem* registry = SkinUnlockSystem::Instance();
    if (!registry) engine::Log::Error("Shop: no SkinUnlockSystem in the scene; every item is shown for sale");

    // Pointers are sorted, so the records are neither copied nor reordered. The stable sort keeps
    // list order within a rarity: A, B, C with rarities 2, 0, 2 come out as B, A, C.
    std::vector<const Record*> sorted;
    sorted.reserve(records.size());
    for (const Record& r : records) sorted.push_back(&r);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Record* a, const Record* b) {
        return static_cast<int>(a->kelangkaan) < static_cast<int>(b->kelangkaan);
    });

    for (const Record* record : sorted) {
        Object& copy = object().scene().Instantiate(skinItemPrefab, &list->transform());
        SkinItemUI* cell = copy.GetComponent<SkinItemUI>();
        if (!cell) {
            engine::Log::Error("Shop: the cell template has no SkinItemUI; {} is left out", record->skinID);
            engine::Destroy(&copy);
            continue;
        }
        const bool owned = registry && registry->IsSkinUnlocked(record->skinID);
        // What the buy action needs, remembered from the moment the cell is built.
        const std::string id = record->skinID;
        const engine::Sprite itemIcon = record->icon;
        const int harga = record->harga;
        const Rarity rarity = record->kelangkaan;
        const CurrencyType currency = record->tipeMataUang;
        // The action runs long after this call, so it holds handles to the shop and the cell and
        // resolves them at the tap. The item's values are captured as copies for the same reason,
        // and do not point into the records.
        engine::Ref<SkinItemUI> cellRef = cell;
        engine::Ref<Shop> self = this;
        cell->SetupShop(id, itemIcon, harga, rarity, owned, currency,
                        [self, cellRef, id, itemIcon, harga, rarity, currency] {
                            Shop* shop = self.Get();
                            if (!shop) return;
                            CurrencyManager* wallet = CurrencyManager::Instance.Get();
                            SkinUnlockSystem* unlocks = SkinUnlockSystem::Instance();
                            // Nothing is paid for an item that could not be recorded as owned.
                            if (!wallet || !unlocks) {
                                engine::Log::Error("Shop: no {} in the scene; {} is not bought",
                                                   wallet ? "SkinUnlockSystem" : "CurrencyManager", id);
                                return;
                            }
                            // Owned since the cell was built (a gacha draw, a code): never paid twice.
                            if (unlocks->IsSkinUnlocked(id)) {
                                engine::Log::Info("Shop: {} is already owned; nothing is paid", id);
                                if (SkinItemUI* owned = cellRef.Get()) {
                                    owned->SetupShop(id, itemIcon, harga, rarity, true, currency);
                                }
                                return;
                            }
                            // Payment comes before the unlock, and a refusal returns before
                            // ownership changes. Whatever is not priced in coins is taken from the
                            // diamonds.
                            const bool paid = currency == CurrencyType::Coin ? wallet->TrySpendCoins(harga)
                                                                             : wallet->TrySpendDiamonds(harga);
                            if (!paid) {
                                if (Object* notice = shop->notifGagal.Get()) notice->SetActive(true);
                                return;
                            }
                            unlocks->UnlockSkin(id);
                            // The redraw is optional: the unlock above stands even if the handle
                            // no longer finds the cell.
                            if (SkinItemUI* bought = cellRef.Get()) {
                                bought->SetupShop(id, itemIcon, harga, rarity, true, currency);
                            }
                        });
    }
}

}  // namespace game
