#pragma once
// The shop panel: three tabs (kites, strings, tails) over one scrolling
// list of every skin of that kind, cheapest rarity first, each a skin cell
// showing its price or "Owned". A tap on an item for sale pays from the
// wallet in the item's currency and makes it owned; a refused payment shows
// the failure notice. Sits on the shop panel; needs the scene's wallet and
// unlock registry. Start callback (the kite tab) and switch-on callback (each
// later opening rebuilds the tab left up, so items won elsewhere show as
// owned); writes the balances and "UnlockedSkins" only through them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/Skin/SkinRecords.h"

namespace game {

class Shop : public engine::Component {
public:
    engine::Ref<engine::Object> container;     // the list's content: the cells' parent
    engine::Template skinItemPrefab;           // the cell template, with a SkinItemUI
    engine::Ref<engine::ScrollRect> scrollRect;  // optional
    engine::Vec4 colorAktif{1.0f, 0.92156863f, 0.015686275f, 1.0f};  // the chosen tab's tint
    engine::Vec4 colorTidakAktif{1.0f, 1.0f, 1.0f, 1.0f};           // the other tabs' tint
    std::vector<engine::Ref<engine::Button>> groupButtons;  // place = tab number
    std::vector<LayanganSkin> allSkins;  // tab 0
    std::vector<BenangSkin> allBenang;   // tab 1
    std::vector<EkorSkin> allEkor;       // tab 2
    engine::Ref<engine::Object> notifGagal;  // the purchase-failed notice

    // Tab buttons: 0 kites, 1 strings, 2 tails; rebuilds the list.
    void SetButtonActive(int index);
    void GenerateShopItems(const std::vector<LayanganSkin>& records);
    void GenerateShopItems(const std::vector<BenangSkin>& records);
    void GenerateShopItems(const std::vector<EkorSkin>& records);

    // Names the tab buttons bind to: "Shop.SetButtonActive".
    static void RegisterActions();

private:
    template <typename Record>
    void Generate(const std::vector<Record>& records);

    int shownTab = 0;     // the tab the list shows
    bool opened = false;  // started: the list has been built once

    // Lifecycle
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace game
