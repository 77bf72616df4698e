#pragma once
// The gacha screen: one draw for 10 diamonds or ten for 90, each roll a
// rarity from five weights with two pity rules (the 10th draw since the last
// Epic-or-better is at least Epic, the 50th since the last Mythic is
// Mythic), then a kite of that rarity. A draw plays a meteor phase, then
// reveals its cards one by one, NEW on kites the player did not own. Sits on
// the screen's root with the wallet and the unlock registry in the scene;
// uses the start, enable and disable callbacks and two routines. The pity
// counters live only here; the draw writes the wallet's "PlayerDiamonds" and
// the registry's "UnlockedSkins".
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/ui/Label.h"
#include "game/Skin/SkinRecords.h"

namespace game {

class GachaLayangan : public engine::Component {
public:
    static constexpr int kEpicPityDraws = 10;    // draws that guarantee Epic or better
    static constexpr int kMythicPityDraws = 50;  // draws that guarantee Mythic

    engine::Ref<engine::Object> gachaMainUI;        // hidden while a draw is shown
    engine::Ref<engine::Object> primaryUI;          // hidden while a draw is shown
    engine::Ref<engine::Object> notifDiamonKurang;  // optional: the not-enough-diamonds notice
    engine::Ref<engine::Label> priceText1;          // optional: shows crystalPrice1
    engine::Ref<engine::Label> priceText10;         // optional: shows crystalPrice10
    engine::Ref<engine::Label> diamondText;         // optional: the diamond balance on the screen
    int crystalPrice1 = 10;                         // diamonds for one draw
    int crystalPrice10 = 90;                        // diamonds for ten draws

    engine::Ref<engine::Object> container;  // parent of the catalogue cells
    engine::Template skinItemPrefab;        // one catalogue cell, carrying a SkinItemUI
    std::vector<LayanganSkin> allSkins;     // the catalogue and the draw pool (kites only)
    bool sortByRarity = true;               // the catalogue is sorted by rarity, then name
    bool descendingOrder = true;            // Mythic first (false: Common first)

    float commonRate = 60.0f;    // relative weight, 0..100
    float rareRate = 25.0f;      // relative weight, 0..100
    float epicRate = 10.0f;      // relative weight, 0..100
    float legendaryRate = 4.0f;  // relative weight, 0..100
    float mythicRate = 1.0f;     // relative weight, 0..100

    engine::Ref<engine::Object> resultsContainer;        // parent of the result cards
    engine::Template gachaResultPrefab;                  // one result card, carrying a SkinItemUI
    engine::Ref<engine::Object> gachaResultPanel;        // the result panel
    engine::Ref<engine::Object> tombolOK;                // shown when the reveal has ended
    engine::Ref<engine::Object> effectGacha1;            // optional: meteor of a single draw
    engine::Ref<engine::Object> effectGacha10;           // optional: meteor of a ten-draw
    engine::Ref<engine::Object> efekKuningLegendary;     // optional: shown for Legendary or Mythic
    float animationDuration = 2.0f;                      // seconds of the meteor phase
    engine::Ref<engine::Camera> mainCamera;              // optional: shaken during the meteor phase
    engine::Ref<engine::Object> btnSkipAnimasi;          // optional: skips the meteor phase
    engine::Ref<engine::Object> btnSkipReveal;           // optional: skips the reveal
    bool isSkippingAnim = false;                         // the meteor phase is to end now
    bool isSkippingReveal = false;                       // the reveal is to finish now
    engine::Ref<engine::AudioSource> audioSource;        // optional: plays the card sound
    std::shared_ptr<engine::AudioClip> cardRevealSound;  // optional: must be set for the sound

    int globalEpicPityCounter = 0;    // draws since the last Epic, Legendary or Mythic
    int globalMythicPityCounter = 0;  // draws since the last Mythic

    // Buttons.
    void PerformSingleGacha();
    void Perform10Gacha();
    void SkipAnimasiMeteor();
    void SkipRevealItem();
    // The OK button: back from the result to the catalogue.
    void CloseResult();

    // Rolls a rarity and picks a kite of it; null only when allSkins is empty.
    // The kite stays valid while allSkins is unchanged.
    const LayanganSkin* PerformSingleGachaLogic(bool forceEpicOrHigher, bool forceMythic);
    void EvaluatePityReset(const LayanganSkin* skin);
    void GenerateSkinList();

    // True from a paid draw until its reveal has ended.
    bool IsShowingDraw() const { return drawShowing; }

    // "GachaLayangan.PerformSingleGacha", ".Perform10Gacha", ".SkipAnimasiMeteor",
    // ".SkipRevealItem", ".CloseResult".
    static void RegisterActions();

private:
    bool drawShowing = false;     // a flow runs between a draw and the end of its reveal
    bool interrupted = false;     // the screen closed during a flow
    bool cameraPoseKept = false;  // cameraPosition and cameraRotation hold the rest pose
    engine::Vec3 cameraPosition{0.0f};
    engine::Quat cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};

    void Draw(int count, int price, engine::Ref<engine::Object> effect);
    engine::Routine ProcessGachaFlow(std::vector<LayanganSkin> results, std::vector<bool> newStatus,
                                     engine::Ref<engine::Object> effectObj);
    void ShowGachaResult(const std::vector<LayanganSkin>& results,
                         const std::vector<bool>& newStatus);
    engine::Routine RevealGachaItems(std::vector<LayanganSkin> results,
                                     std::vector<bool> newStatus);
    engine::Object* MakeCard(const LayanganSkin& skin, bool isNew);
    void PlayCardSound();
    void RefreshDiamondText();
    void KeepCameraPose();
    void RestoreCameraPose();

    // Lifecycle
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace game
