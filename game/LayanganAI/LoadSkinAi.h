#pragma once
// Dresses an AI kite with a random kite, tail and string skin when it is
// created, and tunes its flight model and string from them. Differs from
// the player's loader in the draw, a sink while letting out of speed x 8,
// no pull swing and no HUD; the drawn string skin stays in randomBenang for
// the boss. An empty list is logged and that kind skipped.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/Renderer.h"
#include "game/Skin/SkinRecords.h"

namespace game {

class Benang;
class LayanganAIMovement;

class LoadSkinAi : public engine::Component {
public:
    std::vector<LayanganSkin> allSkins;
    std::vector<EkorSkin> allEkor;
    std::vector<BenangSkin> allBenang;
    engine::Ref<engine::Renderer> targetRenderer;
    engine::Ref<LayanganAIMovement> layanganAI;
    engine::Ref<engine::Object> Layangan;    // the visual object, scaled by size class
    engine::Ref<engine::Object> ekorNormal;
    engine::Ref<engine::Object> ekorBesar;
    engine::Ref<engine::LineRenderer> eNormal, eB1, eB2, eB3, eB4;
    engine::Ref<engine::LineRenderer> eBenang;
    engine::Ref<Benang> sBenang;
    // Run time: the string skin drawn for this kite (empty when none could be).
    std::optional<BenangSkin> randomBenang;

    void Load();
    void LoadSkin(const LayanganSkin& skin);
    void LoadEkor(const EkorSkin& ekor);
    void LoadBenang(const BenangSkin& benang);

private:
    // Lifecycle
    void OnCreate() override;
};

}  // namespace game
