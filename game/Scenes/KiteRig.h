#pragma once
// Builders for the people and kites of a match, shared by the match scene,
// the tests and the benchmarks: a flyer figure with animated hands and a
// reel, a kite's visuals (body, visual scale, tails), a string, the player's
// kite rig and the AI kite template. Tuning comes from KiteTuningData.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/media/Animator.h"
#include "engine/media/AudioClip.h"
#include "engine/media/Renderer.h"
#include "engine/media/Material.h"
#include "game/LayanganAI/LayanganAIDecisionMaker.h"
#include "game/Scenes/KiteTuningData.h"

namespace game {

class Benang;
class EkorLayanganKaku;
class LayanganAIMovement;
class LayanganController;
class LoadSkinGame;
class SkinManager;
struct SkinCatalogue;

struct FlyerParts {
    engine::Object* root = nullptr;       // stands on the ground, facing its forward
    engine::Object* reel = nullptr;       // the string's point 0
    engine::Object* rightHand = nullptr;
    engine::Object* leftHand = nullptr;
    engine::Animator* rightAnimator = nullptr;
    engine::Animator* leftAnimator = nullptr;
};

struct KiteVisuals {
    engine::Object* visual = nullptr;     // scaled by the size class
    engine::Renderer* body = nullptr;     // the skin's texture goes on its material
    engine::Object* stringPoint = nullptr;  // where the string ends
    engine::Object* ekorNormal = nullptr;       // holds the normal tail's line
    engine::Object* ekorBesar = nullptr;        // holds the big tail's lines
    std::vector<EkorLayanganKaku*> normalTail;  // one line
    std::vector<EkorLayanganKaku*> bigTail;     // four lines
};

struct KiteRigParts {
    FlyerParts flyer;
    engine::Object* kite = nullptr;
    KiteVisuals visuals;
    Benang* string = nullptr;
};

// The hands' bools: "isIdle", "isTarik", "isUlur", "isPutar", "isPutus".
std::shared_ptr<engine::AnimatorController> HandAnimatorController(bool leftHand);

FlyerParts BuildFlyer(engine::Scene& scene, engine::Transform* parent, engine::Vec3 position,
                      float yawDegrees, engine::Vec4 shirtColour);
KiteVisuals BuildKiteVisuals(engine::Scene& scene, engine::Object& kite, engine::Vec4 colour,
                             bool big);
// A string object under parent, wired to the flyer's reel and hands and the kite's point.
Benang& BuildString(engine::Scene& scene, engine::Transform* parent, const FlyerParts& flyer,
                    const KiteVisuals& visuals, const std::string& name);

// The crossing marker shown on an AI string (a ring facing the camera; the
// string scales it by its distance) and the friction sparks at a knot.
engine::Template CrossingMarkerTemplate();
engine::Template FrictionEffectTemplate();

// The player's flyer, kite and string. The kite starts at the tuning's
// distance from the flyer, in the flyer's forward and up.
KiteRigParts BuildPlayerKite(engine::Scene& scene, const KiteTuningData& tuning,
                             engine::Vec3 flyerPosition, float flyerYaw,
                             std::shared_ptr<engine::AudioClip> snapSound = nullptr);

// An AI kite: root object with a flyer, the kite (flight model) and its
// string, undressed (paper of one colour, no skin loader).
engine::Template AIKiteTemplate(const KiteTuningData& tuning, engine::Vec4 colour);

// What sets the opponents of one AI level apart.
struct AILevelSettings {
    engine::Vec4 shirt;               // the flyer's shirt
    float minDecisionInterval = 2.0f; // s between the pilot's mode choices
    float maxDecisionInterval = 4.0f;
    float startHealth = 100.0f;       // the kite's health when it appears
    ChanceSettings chanceSumbar;      // the pilot's weights for circling kites
};
// Levels 0 (easy), 1 and 2 (hard), the index of SimpleMapMenu::aiLevel.
const std::vector<AILevelSettings>& AILevels();

// An AI kite of one level dressed by its own LoadSkinAi from the
// catalogue; named "LayanganAI", or "LayanganAIBaru" for a replacement.
engine::Template SkinnedAIKiteTemplate(const KiteTuningData& tuning, const AILevelSettings& level,
                                       std::shared_ptr<const SkinCatalogue> catalogue, bool refill);

// The player's skin loader on `host`, wired to the kite, its visuals and its
// string, with the catalogue's lists. Add it in the same build as the kite.
LoadSkinGame& AddPlayerSkinLoader(engine::Object& host, KiteRigParts& player,
                                  std::shared_ptr<const SkinCatalogue> catalogue, SkinManager* manager);

}  // namespace game
