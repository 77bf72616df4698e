#pragma once
// Dresses and tunes the player's kite with the three selected skins when
// the match scene loads: the kite skin's texture, size, speeds, health and
// idle style, the tail's material and the string's material, attack,
// durability and length, and the HUD's icon and four stat labels. Runs in
// its creation step, so the kite's and the string's start steps already see
// the skin's values. A selected id that no record carries falls back to the
// default record (logged); an empty list is logged and that kind skipped.
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Skin/SkinManager.h"
#include "game/Skin/SkinRecords.h"

namespace game {

class Benang;
class LayanganController;

class LoadSkinGame : public engine::Component {
public:
    std::vector<LayanganSkin> allSkins;
    std::vector<EkorSkin> allEkor;
    std::vector<BenangSkin> allBenang;
    engine::Ref<SkinManager> skinManager;
    engine::Ref<engine::Renderer> targetRenderer;
    engine::Ref<LayanganController> layanganController;
    engine::Ref<engine::Image> imageIconLayangan;  // HUD
    engine::Ref<engine::Label> textAttact;
    engine::Ref<engine::Label> textDefense;
    engine::Ref<engine::Label> textSpeed;
    engine::Ref<engine::Label> textHeal;
    engine::Ref<engine::Object> Layangan;    // the kite model, scaled by size class
    engine::Ref<engine::Object> ekorNormal;  // the normal kite's tail
    engine::Ref<engine::Object> ekorBesar;   // the big kite's tail
    engine::Ref<engine::LineRenderer> eNormal, eB1, eB2, eB3, eB4;  // the tail lines
    engine::Ref<engine::LineRenderer> eBenang;  // the string line
    engine::Ref<Benang> sBenang;

    void LoadSkin(const LayanganSkin& skin);
    void LoadEkor(const EkorSkin& ekor);
    void LoadBenang(const BenangSkin& benang);

private:
    // Lifecycle
    void OnCreate() override;
};

}  // namespace game
