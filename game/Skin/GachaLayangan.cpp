/*
 * Runs a paid random draw of kites from the press of a button to the last result card, and fills
 * the catalogue from the same list it draws from. Draw settles everything that matters up front:
 * payment, rolls, pity counters and ownership. Two chained routines then merely show the outcome,
 * first the meteor phase and then the card reveal, so cutting them short costs the player nothing.
 * The buttons steer those routines through shared flags: drawShowing blocks a second draw, and the
 * two skip flags are polled by the loops. OnDisable and OnEnable close a show that was broken off,
 * and the camera's rest pose is kept before a shake and put back after it.
 */
#include "game/Skin/GachaLayangan.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiActions.h"
#include "engine/ui/tween/Tweens.h"
#include "game/Economy/CurrencyManager.h"
#include "game/Skin/SkinItemUI.h"
#include "game/Skin/SkinUnlockSystem.h"

namespace game {

namespace {

constexpr float kCardGrowSeconds = 0.4f;    // a card's scale from 0 to 1
constexpr float kCardShakeSeconds = 0.3f;   // a card's rotation shake
constexpr float kCardShakeDegrees = 20.0f;  // its strength, about the screen's axis
constexpr float kCardInterval = 0.3f;       // seconds between two cards
constexpr float kCameraTurnDegrees = 3.0f;  // the rare-draw rotation shake, every axis
constexpr float kCameraJoltSeconds = 0.5f;  // the closing position shake
constexpr float kCameraJoltUnits = 1.0f;    // its strength, every axis

// An unset or expired reference is passed over silently, which is what lets the optional screen
// parts stay empty.
void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

// Removes every child of `parent` at once, so new cards never sit beside old ones.
void DestroyChildrenNow(engine::Object& parent) {
    // The loop walks its own copy of the child list, so destroying a child at once cannot disturb
    // the iteration.
    const std::vector<engine::Transform*> children = parent.transform().Children();
    for (engine::Transform* child : children) engine::DestroyImmediate(&child->object());
}

bool IsLegendaryOrBetter(const LayanganSkin& skin) {
    return skin.kelangkaan == Rarity::Legendary || skin.kelangkaan == Rarity::Mythic;
}

}  // namespace

void GachaLayangan::RegisterActions() {
    engine::UiActions::Register<GachaLayangan>("GachaLayangan.PerformSingleGacha",
                                               &GachaLayangan::PerformSingleGacha);
    engine::UiActions::Register<GachaLayangan>("GachaLayangan.Perform10Gacha",
                                               &GachaLayangan::Perform10Gacha);
    engine::UiActions::Register<GachaLayangan>("GachaLayangan.SkipAnimasiMeteor",
                                               &GachaLayangan::SkipAnimasiMeteor);
    engine::UiActions::Register<GachaLayangan>("GachaLayangan.SkipRevealItem",
                                               &GachaLayangan::SkipRevealItem);
    engine::UiActions::Register<GachaLayangan>("GachaLayangan.CloseResult",
                                               &GachaLayangan::CloseResult);
}

// Lifecycle

void GachaLayangan::OnEnable() {
    if (interrupted) {
        // The screen was closed in the middle of a draw: its kites are owned
        // already, so it comes back to the catalogue.
        interrupted = false;
        // The broken-off routines never reached their closing steps, so the panels, effects and
        // skip buttons are put back here.
        CloseResult();
    }
    // The balance may have changed elsewhere while this screen was off.
    RefreshDiamondText();
}

void GachaLayangan::OnStart() {
    if (engine::Label* l = priceText1.Get()) l->text = std::to_string(crystalPrice1);
    if (engine::Label* l = priceText10.Get()) l->text = std::to_string(crystalPrice10);
    Show(btnSkipAnimasi, false);
    Show(btnSkipReveal, false);
    GenerateSkinList();
}

// A show that already finished leaves interrupted false, so its result panel is still there when
// the screen returns.
void GachaLayangan::OnDisable() {
    // Switching off ends both routines; a later draw must not wait for them.
    if (drawShowing) interrupted = true;
    // The reveal clears this flag at its end, and an ended routine never gets there; left true, it
    // would make Draw refuse every later press.
    drawShowing = false;
}

// Buttons

void GachaLayangan::PerformSingleGacha() { Draw(1, crystalPrice1, effectGacha1); }

void GachaLayangan::Perform10Gacha() { Draw(10, crystalPrice10, effectGacha10); }

// Only raises a flag, which ProcessGachaFlow tests each frame. The flow clears it on starting, so
// a press left over from an earlier draw does not shorten the next one.
void GachaLayangan::SkipAnimasiMeteor() { isSkippingAnim = true; }

// RevealGachaItems tests this flag between cards, so a press takes effect when the current card's
// wait of 0.3 seconds runs out.
void GachaLayangan::SkipRevealItem() { isSkippingReveal = true; }

// Serves both the OK button and the return after an interrupted show, so it hides every part a
// draw may have switched on, whichever phase was reached. The meteor effects stay on until this
// call.
void GachaLayangan::CloseResult() {
    Show(gachaResultPanel, false);
    Show(tombolOK, false);
    Show(effectGacha1, false);
    Show(effectGacha10, false);
    Show(efekKuningLegendary, false);
    Show(btnSkipAnimasi, false);
    Show(btnSkipReveal, false);
    Show(gachaMainUI, true);
    Show(primaryUI, true);
    RefreshDiamondText();
}

// The draw

void GachaLayangan::Draw(int count, int price, engine::Ref<engine::Object> effect) {
    // Every reason to refuse is tested before the payment, because nothing after it gives diamonds
    // back.
    if (drawShowing) {
        engine::Log::Warning(
            "Gacha: a draw is still being shown; the new draw is refused and nothing is paid");
        return;
    }
    if (allSkins.empty()) {
        engine::Log::Error(
            "Gacha: the catalogue holds no kite; nothing is drawn and nothing is paid");
        return;
    }
    CurrencyManager* wallet = CurrencyManager::Instance.Get();
    SkinUnlockSystem* registry = SkinUnlockSystem::Instance();
    if (!wallet || !registry) {
        engine::Log::Error("Gacha: no {} in the scene; nothing is drawn and nothing is paid",
                           wallet ? "unlock registry" : "wallet");
        return;
    }
    // This is the last test and the payment in one: on false nothing is drawn and the notice
    // appears.
    if (!wallet->TrySpendDiamonds(price)) {
        Show(notifDiamonKurang, true);
        RefreshDiamondText();
        return;
    }

    // The kites are copied out of allSkins, so the routines that run over many later frames do not
    // depend on that list staying unchanged.
    std::vector<LayanganSkin> results;
    for (int i = 0; i < count; ++i) {
        // Counting comes before the roll, so the current draw is included: after nine draws below
        // Epic the counter goes from 9 to 10 and this roll is forced. The counters carry over
        // between rolls and between presses, so a ten-draw can trigger the guarantee at any of its
        // cards.
        ++globalEpicPityCounter;
        ++globalMythicPityCounter;
        const LayanganSkin* skin = PerformSingleGachaLogic(
            globalEpicPityCounter >= kEpicPityDraws, globalMythicPityCounter >= kMythicPityDraws);
        if (!skin) continue;
        results.push_back(*skin);
        EvaluatePityReset(skin);
    }

    // What was new is read before anything is unlocked, so an unowned kite
    // drawn twice is NEW on both cards. The kites are owned from the moment
    // they are paid for: leaving or closing the game during the show loses
    // nothing.
    std::vector<bool> newStatus;
    std::vector<std::string> ids;
    // Both lists follow the order of results; the reveal relies on newStatus[i] belonging to
    // results[i].
    for (const LayanganSkin& skin : results) {
        newStatus.push_back(!registry->IsSkinUnlocked(skin.skinID));
        ids.push_back(skin.skinID);
    }
    registry->UnlockMultipleSkins(ids);
    RefreshDiamondText();

    StartRoutine(ProcessGachaFlow(std::move(results), std::move(newStatus), std::move(effect)));
}

// Touches neither the counters nor the wallet; the caller counts before and resets after. When
// both flags are set, forceMythic wins because it is tested first.
const LayanganSkin* GachaLayangan::PerformSingleGachaLogic(bool forceEpicOrHigher,
                                                           bool forceMythic) {
    const float m = mythicRate;
    const float l = legendaryRate;
    const float e = epicRate;
    const float r = rareRate;
    const float c = commonRate;

    // Every test is inclusive, from the rarest up: a roll of exactly 0 is Mythic.
    Rarity rolled = Rarity::Mythic;
    if (forceMythic) {
        rolled = Rarity::Mythic;
    } else if (forceEpicOrHigher) {
        // Leaving out the Rare and Common weights keeps the proportions of the others. With
        // weights 1, 4 and 10 the range is 0 to 15: up to 1 is Mythic, up to 5 Legendary, the rest
        // Epic, so a forced roll gives Legendary about 4 times in 15.
        const float x = engine::Random::Range(0.0f, m + l + e);
        if (x <= m)
            rolled = Rarity::Mythic;
        else if (x <= m + l)
            rolled = Rarity::Legendary;
        else
            rolled = Rarity::Epic;
    } else {
        // The range is the sum of the weights, so they need not add up to 100. With the defaults
        // the limits are 1, 5, 15 and 40: a roll of 12 is Epic, 30 is Rare and 70 is Common.
        const float x = engine::Random::Range(0.0f, m + l + e + r + c);
        if (x <= m)
            rolled = Rarity::Mythic;
        else if (x <= m + l)
            rolled = Rarity::Legendary;
        else if (x <= m + l + e)
            rolled = Rarity::Epic;
        else if (x <= m + l + e + r)
            rolled = Rarity::Rare;
        else
            rolled = Rarity::Common;
    }

    std::vector<const LayanganSkin*> pool;
    // Appends to the pool without clearing it, so each fallback below must run only while the pool
    // is empty, or kites would be entered twice.
    auto collect = [&](auto accepts) {
        for (const LayanganSkin& skin : allSkins) {
            if (accepts(skin.kelangkaan)) pool.push_back(&skin);
        }
    };
    collect([rolled](Rarity k) { return k == rolled; });
    if (pool.empty()) {
        engine::Log::Warning("Skin dengan Rarity {} tidak ditemukan di allSkins! Fallback aktif.",
                             RarityName(rolled));
        // A forced draw first looks among all kites of Epic or better, so a catalogue without
        // Mythic kites still honours the Epic guarantee. The weights play no part here: with three
        // Epic and one Legendary kite, Legendary comes one time in four. An unforced roll goes
        // straight to Common.
        if (forceEpicOrHigher || forceMythic) {
            collect([](Rarity k) {
                return k == Rarity::Epic || k == Rarity::Legendary || k == Rarity::Mythic;
            });
        }
        if (pool.empty()) collect([](Rarity k) { return k == Rarity::Common; });
        if (pool.empty()) collect([](Rarity) { return true; });
    }
    if (pool.empty()) return nullptr;
    // Kites of one rarity share its chance equally: at the default weights, five Epic kites get
    // about 2 percent each on an unforced roll.
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}

// Goes by the kite handed out, not by the rarity rolled. If a forced draw had to fall back to a
// Common kite, the counter stays at its limit and the next draw is forced again. A Legendary at
// counts 10 and 37 leaves 0 and 37, since only a Mythic ends the longer wait.
void GachaLayangan::EvaluatePityReset(const LayanganSkin* skin) {
    if (!skin) return;
    switch (skin->kelangkaan) {
        case Rarity::Epic:
        case Rarity::Legendary:
            globalEpicPityCounter = 0;
            break;
        case Rarity::Mythic:
            globalEpicPityCounter = 0;
            globalMythicPityCounter = 0;
            break;
        case Rarity::Common:
        case Rarity::Rare:
            break;
    }
}

// The catalogue

void GachaLayangan::GenerateSkinList() {
    engine::Object* parent = container.Get();
    if (!parent) {
        engine::Log::Error("Gacha: no catalogue container is set; the catalogue is not shown");
        return;
    }
    for (engine::Transform* child : parent->transform().Children())
        engine::Destroy(&child->object());

    // Pointers are sorted instead of the kites, so allSkins keeps its authored order.
    std::vector<const LayanganSkin*> kites;
    for (const LayanganSkin& skin : allSkins) kites.push_back(&skin);
    if (sortByRarity) {
        const bool descending = descendingOrder;
        std::stable_sort(kites.begin(), kites.end(),
                         [descending](const LayanganSkin* a, const LayanganSkin* b) {
                             // descendingOrder turns round the rarities alone; within one rarity
                             // the names run upwards either way, and the stable sort keeps kites
                             // of equal name in authored order.
                             if (a->kelangkaan != b->kelangkaan) {
                                 return descending ? a->kelangkaan > b->kelangkaan
                                                   : a->kelangkaan < b->kelangkaan;
                             }
                             return a->namaSkin < b->namaSkin;
                         });
    }
    for (const LayanganSkin* kite : kites) {
        engine::Object& cell = scene().Instantiate(skinItemPrefab, &parent->transform());
        if (SkinItemUI* item = cell.GetComponent<SkinItemUI>()) {
            item->SetupLayangangGacha(*kite, false);
        } else {
            engine::Log::Error("Gacha: the catalogue cell template carries no SkinItemUI");
        }
    }
}

// The show

engine::Routine GachaLayangan::ProcessGachaFlow(std::vector<LayanganSkin> results,
                                                std::vector<bool> newStatus,
                                                engine::Ref<engine::Object> effectObj) {
    drawShowing = true;
    isSkippingAnim = false;
    Show(btnSkipAnimasi, true);
    Show(gachaMainUI, false);
    Show(primaryUI, false);
    Show(tombolOK, false);
    Show(gachaResultPanel, false);
    Show(effectObj, true);

    engine::Camera* camera = mainCamera.Get();
    // The pose must be read before the shakes below start, or a shaken pose would be taken for the
    // rest pose.
    if (camera) KeepCameraPose();
    const bool rare = std::any_of(results.begin(), results.end(), IsLegendaryOrBetter);
    // The camera's turn belongs to this effect: without the effect object a rare draw shows no
    // sign in advance, even with a camera set.
    if (rare && efekKuningLegendary.Get()) {
        Show(efekKuningLegendary, true);
        if (camera) {
            engine::Tweens::ShakeRotation(camera->object(), animationDuration,
                                          engine::Vec3(kCameraTurnDegrees), 10, 90.0f, true);
        }
    }

    float elapsed = 0.0f;
    while (elapsed < animationDuration && !isSkippingAnim) {
        elapsed += time().deltaTime;
        co_await engine::WaitFrame{};
    }

    Show(btnSkipAnimasi, false);
    // The camera is fetched again because it may have gone during the frames waited. Its tweens
    // are ended before the pose is restored, since a running shake would go on moving it.
    if ((camera = mainCamera.Get())) {
        // A rotation shake cut short by the skip would leave the camera
        // askew; it goes back to where it rested before the jolt.
        engine::Tweens::KillObject(camera->object());
        RestoreCameraPose();
        engine::Tweens::ShakePosition(camera->object(), kCameraJoltSeconds,
                                      engine::Vec3(kCameraJoltUnits), 10, 90.0f, true);
    }
    // drawShowing stays true across this handover; the reveal clears it.
    ShowGachaResult(results, newStatus);
}

void GachaLayangan::ShowGachaResult(const std::vector<LayanganSkin>& results,
                                    const std::vector<bool>& newStatus) {
    Show(gachaResultPanel, true);
    if (engine::Object* parent = resultsContainer.Get()) DestroyChildrenNow(*parent);
    // The reveal takes its lists by value: it outlives this call and the flow that owns the
    // originals, so references would dangle.
    StartRoutine(RevealGachaItems(results, newStatus));
}

engine::Routine GachaLayangan::RevealGachaItems(std::vector<LayanganSkin> results,
                                                std::vector<bool> newStatus) {
    isSkippingReveal = false;
    Show(btnSkipReveal, true);
    size_t i = 0;
    while (i < results.size() && !isSkippingReveal) {
        if (engine::Object* card = MakeCard(results[i], newStatus[i])) {
            // The card starts at zero size so that it does not flash up at full size before
            // growing.
            card->transform().SetLocalScale(engine::Vec3(0.0f));
            engine::Tweens::Scale(*card, 1.0f, kCardGrowSeconds)
                .SetEase(engine::Ease::OutBack, engine::kBackOvershoot);
            engine::Tweens::ShakeRotation(*card, kCardShakeSeconds, {0.0f, 0.0f, kCardShakeDegrees},
                                          10, 90.0f, true);
        }
        PlayCardSound();
        // This wait sets the pace: ten cards take about 3 seconds. It is shorter than the 0.4
        // seconds of growth, so neighbouring cards overlap in motion.
        co_await engine::WaitSeconds{kCardInterval};
        ++i;
    }
    if (isSkippingReveal) {
        // Cards already out may be half grown or turned, so all are removed and the full set is
        // built again without animation. One sound stands for the whole set.
        if (engine::Object* parent = resultsContainer.Get()) DestroyChildrenNow(*parent);
        for (size_t k = 0; k < results.size(); ++k) MakeCard(results[k], newStatus[k]);
        PlayCardSound();
    }
    Show(btnSkipReveal, false);
    Show(tombolOK, true);
    // From here Draw accepts a new press, and closing the screen no longer counts as an
    // interruption.
    drawShowing = false;
}

// Returns null without a container, and the reveal then goes on without animating that card. A
// template lacking SkinItemUI is logged, but its card is still returned and animated.
engine::Object* GachaLayangan::MakeCard(const LayanganSkin& skin, bool isNew) {
    engine::Object* parent = resultsContainer.Get();
    if (!parent) {
        engine::Log::Error("Gacha: no results container is set; the card of '{}' is not shown",
                           skin.skinID);
        return nullptr;
    }
    engine::Object& card = scene().Instantiate(gachaResultPrefab, &parent->transform());
    if (SkinItemUI* item = card.GetComponent<SkinItemUI>()) {
        item->SetupLayangangGacha(skin, isNew);
    } else {
        engine::Log::Error("Gacha: the result card template carries no SkinItemUI");
    }
    return &card;
}

void GachaLayangan::PlayCardSound() {
    engine::AudioSource* source = audioSource.Get();
    if (source && cardRevealSound) source->Play();
}

void GachaLayangan::RefreshDiamondText() {
    engine::Label* label = diamondText.Get();
    if (!label) return;
    if (const CurrencyManager* wallet = CurrencyManager::Instance.Get()) {
        label->text = engine::FormatNumber(wallet->GetDiamonds(), "N0");
    }
}

// A new draw can begin while the half-second jolt of the last one still runs; reading the pose
// then would store an offset, and the camera would drift from draw to draw. Once no tween runs,
// the pose is read afresh, so a camera moved in between is respected.
void GachaLayangan::KeepCameraPose() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    // While an earlier draw still shakes the camera, its rest pose stays the one kept then.
    if (cameraPoseKept && engine::Tweens::IsTweening(&camera->object())) return;
    cameraPosition = camera->transform().localPosition();
    cameraRotation = camera->transform().localRotation();
    cameraPoseKept = true;
}

void GachaLayangan::RestoreCameraPose() {
    engine::Camera* camera = mainCamera.Get();
    // Before a pose has been kept, the stored values are just defaults and would throw the camera
    // to its parent's origin.
    if (!camera || !cameraPoseKept) return;
    camera->transform().SetLocalPosition(cameraPosition);
    camera->transform().SetLocalRotation(cameraRotation);
}

}  // namespace game
