/*
 * Assembles flyers, kites and strings from primitive meshes and links their components by pointer.
 * The order is fixed by what each step needs: BuildFlyer makes the hands and reel,
 * BuildKiteVisuals the body, tails and string point, BuildString joins the two, and then the
 * flight component and the string are pointed at one another. The player's rig is built at once,
 * while AI kites are wrapped in templates whose lambdas run the same steps under a given root.
 * Skin loaders come last because they need the finished renderers and tails. Paper and shirt
 * materials are made anew for each build; meshes and the other materials are shared statics.
 */
#include "game/Scenes/KiteRig.h"

#include "engine/core/Object.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Mesh.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/MeshRenderer.h"
#include "game/LayanganAI/LayanganAIDecisionMaker.h"
#include "game/LayanganAI/LayanganAIMovement.h"
#include "game/LayanganAI/LoadSkinAi.h"
#include "game/LayanganPlayer/LoadSkinGame.h"
#include "game/Skin/SkinCatalogue.h"
#include "game/LayanganPlayer/AnimationEventProxy.h"
#include "game/LayanganPlayer/Benang.h"
#include "game/LayanganPlayer/EkorLayanganKaku.h"
#include "game/LayanganPlayer/LayanganController.h"

namespace game {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Curve;
using engine::Object;
using engine::Scene;
using engine::Vec3;
using engine::Vec4;

namespace {

// All four meshes are made on the first call and then shared by every part, so changing one in
// place would change it on every figure and kite. A name that matches none of the first three
// gives the diamond, so a misspelt name shows up as a diamond and not as an error.
std::shared_ptr<engine::Mesh> SharedMesh(const char* which) {
    static auto box = engine::Mesh::Box();
    static auto sphere = engine::Mesh::Sphere(0.5f, 16, 10);
    static auto cylinder = engine::Mesh::Cylinder(0.5f, 1.0f, 16);
    static auto diamond = engine::Mesh::Diamond(1.0f, 1.2f, 0.35f);
    std::string w(which);
    if (w == "box") return box;
    if (w == "sphere") return sphere;
    if (w == "cylinder") return cylinder;
    return diamond;
}

// Position, scale and angles are relative to the parent. The scale also stretches anything
// parented to the part, so pivots are made as plain objects instead.
Object& Part(Scene& scene, const char* name, engine::Transform* parent, const char* mesh,
             std::shared_ptr<engine::Material> material, Vec3 localPos, Vec3 localScale,
             Vec3 localEuler = Vec3(0.0f)) {
    Object& o = scene.CreateObject(name, parent);
    o.transform().SetLocalPosition(localPos);
    o.transform().SetLocalScale(localScale);
    o.transform().SetLocalEulerAngles(localEuler);
    o.AddComponent<engine::MeshRenderer>(SharedMesh(mesh), std::move(material));
    return o;
}

// An arm clip: the shoulder's pitch (x) and roll (z) over a looping cycle.
std::shared_ptr<AnimationClip> ArmClip(const char* name, float length, Curve pitch, Curve roll) {
    auto clip = AnimationClip::Make(name, length, true);
    clip->Animate("", AnimatedProperty::EulerX, std::move(pitch));
    clip->Animate("", AnimatedProperty::EulerZ, std::move(roll));
    return clip;
}

}  // namespace

// Builds one controller per hand on first use and hands the same one to every later flyer, so an
// edit to a returned controller reaches all of them. The hands differ only in the sign of the
// roll: in Putar the right arm rolls from 25 to -5 and back, the left from -25 to 5 and back.
std::shared_ptr<engine::AnimatorController> HandAnimatorController(bool leftHand) {
    static std::shared_ptr<engine::AnimatorController> controllers[2];
    auto& c = controllers[leftHand ? 1 : 0];
    if (c) return c;
    float side = leftHand ? -1.0f : 1.0f;
    c = engine::AnimatorController::Make(leftHand ? "LeftHand" : "RightHand");
    for (const char* p : {"isIdle", "isTarik", "isUlur", "isPutar", "isPutus"}) c->AddParameter(p);
    // Pitch below 0 raises the arm toward the kite.
    c->AddState("Idle", ArmClip("Idle", 2.0f, Curve{{0, -100}, {1, -106}, {2, -100}},
                                Curve{{0, 10 * side}, {2, 10 * side}}));
    // Every curve here ends on the value it starts with, so the looping clip does not jump when it
    // wraps: this pitch goes from -120 to -70 and back to -120 in half a second.
    c->AddState("Tarik", ArmClip("Tarik", 0.5f, Curve{{0, -120}, {0.25f, -70}, {0.5f, -120}},
                                 Curve{{0, 14 * side}, {0.5f, 14 * side}}));
    c->AddState("Ulur", ArmClip("Ulur", 1.0f, Curve{{0, -130}, {0.5f, -125}, {1, -130}},
                                Curve{{0, 5 * side}, {1, 5 * side}}));
    c->AddState("Putar", ArmClip("Putar", 0.4f, Curve{{0, -115}, {0.2f, -95}, {0.4f, -115}},
                                 Curve{{0, 25 * side}, {0.2f, -5 * side}, {0.4f, 25 * side}}));
    c->AddState("Putus", ArmClip("Putus", 1.0f, Curve{{0, -40}, {1, -40}},
                                 Curve{{0, 15 * side}, {1, 15 * side}}));
    // Pairs each bool with the state it leads to. Both names must match the parameters and states
    // added above, as the link is made by name only.
    const std::pair<const char*, const char*> map[] = {
        {"isIdle", "Idle"}, {"isTarik", "Tarik"}, {"isUlur", "Ulur"}, {"isPutar", "Putar"},
        {"isPutus", "Putus"}};
    for (auto [param, state] : map) c->AddTransition("", state, {{param, true}});
    c->defaultState = "Idle";
    return c;
}

// The root's origin is at the feet: the legs are centred at 0.45 and are 0.9 high, so they start
// at 0, and the body then reaches from 0.89 to 1.51, overlapping the legs slightly to leave no
// gap.
FlyerParts BuildFlyer(Scene& scene, engine::Transform* parent, Vec3 position, float yaw,
                      Vec4 shirtColour) {
    static auto skin = engine::Material::Make("FlyerSkin", Vec4(0.85f, 0.62f, 0.45f, 1.0f));
    static auto trousers = engine::Material::Make("FlyerTrousers", Vec4(0.18f, 0.22f, 0.35f, 1.0f));
    static auto hair = engine::Material::Make("FlyerHair", Vec4(0.08f, 0.06f, 0.05f, 1.0f));
    static auto wood = engine::Material::Make("Reel", Vec4(0.55f, 0.38f, 0.2f, 1.0f));
    // Not static like the four above, so each flyer keeps its own shirt colour; the arms use the
    // same material as the body.
    auto shirt = engine::Material::Make("FlyerShirt", shirtColour);

    FlyerParts f;
    Object& root = scene.CreateObject("Flyer", parent);
    root.transform().SetPosition(position);
    root.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    f.root = &root;
    engine::Transform* r = &root.transform();
    Part(scene, "LegLeft", r, "box", trousers, {-0.12f, 0.45f, 0}, {0.16f, 0.9f, 0.2f});
    Part(scene, "LegRight", r, "box", trousers, {0.12f, 0.45f, 0}, {0.16f, 0.9f, 0.2f});
    Part(scene, "Body", r, "box", shirt, {0, 1.2f, 0}, {0.46f, 0.62f, 0.26f});
    Part(scene, "Head", r, "sphere", skin, {0, 1.67f, 0}, {0.28f, 0.3f, 0.28f});
    Part(scene, "Hair", r, "sphere", hair, {0, 1.74f, -0.02f}, {0.3f, 0.2f, 0.3f});

    // Pass 0 builds the right arm and pass 1 the left, with side mirroring the shoulder's x
    // position.
    for (int i = 0; i < 2; ++i) {
        bool left = i == 1;
        float side = left ? -1.0f : 1.0f;
        // The shoulder is an unscaled pivot that carries the animator. The arm is 0.6 long and
        // centred 0.3 below it, so its top sits on the pivot and the arm swings from there. The
        // hand hangs from the shoulder and not from the arm, whose uneven scale would squash it.
        Object& shoulder = scene.CreateObject(left ? "ShoulderLeft" : "ShoulderRight", r);
        shoulder.transform().SetLocalPosition({0.3f * side, 1.45f, 0});
        Part(scene, "Arm", &shoulder.transform(), "box", shirt, {0, -0.3f, 0}, {0.12f, 0.6f, 0.12f});
        Object& hand = Part(scene, left ? "HandLeft" : "HandRight", &shoulder.transform(), "sphere",
                            skin, {0, -0.64f, 0}, Vec3(0.12f));
        auto& animator = shoulder.AddComponent<engine::Animator>();
        animator.controller = HandAnimatorController(left);
        (left ? f.leftHand : f.rightHand) = &hand;
        (left ? f.leftAnimator : f.rightAnimator) = &animator;
    }
    // Parented to the root and not to a hand, so the string's start does not swing with the arm
    // clips. The 90 degree turn lays the cylinder's axis along z.
    Object& reel = Part(scene, "Gulungan", r, "cylinder", wood, {-0.28f, 0.95f, 0.22f},
                        {0.16f, 0.08f, 0.16f}, {90, 0, 0});
    f.reel = &reel;
    return f;
}

// Nests the drawn parts as kite, Visual, Model, so the size class and the model size multiply: a
// 1.0 wide body is 1.0 * 6 * 1.2 = 7.2 m across, or 12 m when big. The string point and the tail
// holders hang straight from the kite and are not scaled by either.
KiteVisuals BuildKiteVisuals(Scene& scene, Object& kite, Vec4 colour, bool big) {
    static auto spar = engine::Material::Make("KiteSpar", Vec4(0.35f, 0.25f, 0.15f, 1.0f));
    KiteVisuals v;
    Object& visual = scene.CreateObject("Visual", &kite.transform());
    visual.transform().SetLocalScale(Vec3(big ? 2.0f : 1.2f));
    v.visual = &visual;
    // The kite's own size in metres; the visual's scale is its size class.
    Object& model = scene.CreateObject("Model", &visual.transform());
    model.transform().SetLocalScale(Vec3(6.0f));
    engine::Transform* m = &model.transform();
    // A fresh material for each kite, used by the body and by both kinds of tail, so they start
    // out in the same colour.
    auto paper = engine::Material::Make("KitePaper", colour);
    paper->doubleSided = true;
    // The diamond faces -z; turned round so its face looks at the flyer.
    Object& body = Part(scene, "Body", m, "diamond", paper, Vec3(0.0f), Vec3(1.0f), {0, 180, 0});
    v.body = body.GetComponent<engine::MeshRenderer>();
    Part(scene, "SparV", m, "box", spar, {0, 0, 0.01f}, {0.025f, 1.2f, 0.02f});
    Part(scene, "SparH", m, "box", spar, {0, 0.18f, 0.01f}, {1.0f, 0.025f, 0.02f});
    Object& point = scene.CreateObject("TitikBenang", &kite.transform());
    point.transform().SetLocalPosition({0.0f, 0.0f, 0.3f});
    v.stringPoint = &point;

    // Each tail's lines sit under one object that the skin shows or hides.
    Object& ekorNormal = scene.CreateObject("EkorNormal", &kite.transform());
    Object& ekorBesar = scene.CreateObject("EkorBesar", &kite.transform());
    v.ekorNormal = &ekorNormal;
    v.ekorBesar = &ekorBesar;
    // Splits a tail in two: the anchor sits in the model and so follows its scale, while the line
    // sits under a holder that can be switched off. The chain is tied back to the kite through the
    // anchor. The normal tail's anchor at y -0.6, for example, ends up 0.6 * 7.2 = 4.32 m below
    // the kite's centre.
    auto tail = [&](const char* name, Vec3 localPos, float width, int count, bool bigTail) {
        Object& anchor = scene.CreateObject(name, m);
        anchor.transform().SetLocalPosition(localPos);
        Object& line = scene.CreateObject(std::string(name) + "Line",
                                          &(bigTail ? ekorBesar : ekorNormal).transform());
        auto& renderer = line.AddComponent<engine::LineRenderer>();
        renderer.widthMultiplier = width;
        renderer.SetSharedMaterial(paper);
        auto& chain = line.AddComponent<EkorLayanganKaku>();
        chain.layangan = &anchor;
        chain.segmentCount = count;
        (bigTail ? v.bigTail : v.normalTail).push_back(&chain);
    };
    tail("Tail", {0.0f, -0.6f, 0.0f}, 0.08f, 20, false);
    // The first two anchors flank the lower tip and get wide, 24 segment tails; the last two are
    // the ends of SparH and get thin ones of 10. The order matters, because WireSkinTargets hands
    // these tails to a loader by index.
    const Vec3 bigAnchors[] = {{-0.08f, -0.6f, 0}, {0.08f, -0.6f, 0}, {-0.5f, 0.18f, 0}, {0.5f, 0.18f, 0}};
    for (int i = 0; i < 4; ++i) {
        tail(("BigTail" + std::to_string(i)).c_str(), bigAnchors[i], i < 2 ? 0.1f : 0.05f,
             i < 2 ? 24 : 10, true);
    }
    // Both kinds of tail are built whatever the size, so a change of skin only has to switch the
    // holders. One of the two starts active.
    ekorNormal.SetActive(!big);
    ekorBesar.SetActive(big);
    return v;
}

// Expects finished flyer parts and visuals, since it stores their pointers as they are at this
// moment. The returned string is a component of the new object, not something the caller owns.
Benang& BuildString(Scene& scene, engine::Transform* parent, const FlyerParts& flyer,
                    const KiteVisuals& visuals, const std::string& name) {
    // One unlit material serves as the starting material of every string, so scene lighting does
    // not change its brightness.
    static auto thread = [] {
        auto m = engine::Material::Make("String", Vec4(0.95f, 0.95f, 0.9f, 1.0f));
        m->shader = engine::MaterialShader::Unlit;
        return m;
    }();
    Object& o = scene.CreateObject(name, parent);
    auto& line = o.AddComponent<engine::LineRenderer>();
    line.SetSharedMaterial(thread);
    Benang& b = o.AddComponent<Benang>();
    b.titikGulungan = flyer.reel;
    b.tanganKanan = flyer.rightHand;
    b.tanganKiri = flyer.leftHand;
    b.titikLayangan = visuals.stringPoint;
    b.lineRenderer = &line;
    // A flyer without a root still gets a string, but no proxy to pass animation events on to it.
    if (flyer.root) {
        auto& proxy = flyer.root->AddComponent<AnimationEventProxy>();
        proxy.benangTarget = &b;
    }
    return b;
}

engine::Template CrossingMarkerTemplate() {
    // The body runs when the template is instantiated, not here. The large scale goes on a child,
    // so the string can set the root's own scale without overwriting it: 1500 * 0.001 gives 1.5 m.
    return engine::Template{"MarkerPrediksi", [](Object& root) {
        static auto ring = [] {
            auto m = engine::Material::Make("Marker", Vec4(1.0f, 0.9f, 0.2f, 0.85f));
            m->shader = engine::MaterialShader::Unlit;
            m->blend = engine::BlendMode::Transparent;
            m->doubleSided = true;
            return m;
        }();
        static auto diamond = engine::Mesh::Diamond(1.0f, 1.0f, 0.5f);
        // Authored large: the string scales the marker down by its distance
        // (0.001 at 40 m), which leaves it about a metre and a half across.
        Object& shape = root.scene().CreateObject("Shape", &root.transform());
        shape.transform().SetLocalScale(Vec3(1500.0f));
        shape.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        shape.AddComponent<engine::MeshRenderer>(diamond, ring);
    }};
}

// At 40 sparks a second living about 0.4 s, some 16 are alive at a time. They shrink and fade to
// zero alpha as they age, and gravity adds about 2.4 m/s downward over that life, against a start
// speed of 3.
engine::Template FrictionEffectTemplate() {
    return engine::Template{"PartikelGesekan", [](Object& root) {
        static auto spark = [] {
            auto m = engine::Material::Make("Spark", Vec4(1.0f, 0.85f, 0.4f, 1.0f));
            m->shader = engine::MaterialShader::Unlit;
            m->blend = engine::BlendMode::Additive;
            return m;
        }();
        auto& sparks = root.AddComponent<engine::ParticleSystem>();
        sparks.SetSharedMaterial(spark);
        sparks.emissionRate = 40.0f;
        sparks.startLifetime = 0.4f;
        sparks.lifetimeSpread = 0.15f;
        sparks.startSpeed = 3.0f;
        sparks.speedSpread = 1.5f;
        sparks.startSize = 0.25f;
        sparks.endSize = 0.05f;
        sparks.startColour = {1.0f, 0.9f, 0.5f, 1.0f};
        sparks.endColour = {1.0f, 0.4f, 0.1f, 0.0f};
        sparks.gravity = {0.0f, -6.0f, 0.0f};
        sparks.shape = engine::ParticleShape::Sphere;
        sparks.shapeRadius = 0.1f;
    }};
}

namespace {
// A template because the player's controller and the AI's movement are separate types with the
// same field names. A field added to KiteFlightTuning reaches the kites only if it is copied here
// as well; targetY, which only the AI uses, is set in BuildAIKite.
template <typename Kite>
void ApplyTuning(Kite& k, const KiteFlightTuning& t) {
    k.kecepatan = t.kecepatan;
    k.idle = t.idle;
    k.efekTarik = t.efekTarik;
    k.efekUlur = t.efekUlur;
    k.durasiIntro = t.durasiIntro;
    k.maxVerticalAngle = t.maxVerticalAngle;
    k.maxHorizontalAngle = t.maxHorizontalAngle;
}
}  // namespace

// Flyer, kite and string are created without a common parent, so moving the flyer's root does not
// carry the other two along. The pointers in the result are borrowed and hold only while the scene
// keeps those objects.
KiteRigParts BuildPlayerKite(Scene& scene, const KiteTuningData& tuning, Vec3 flyerPosition,
                             float flyerYaw, std::shared_ptr<engine::AudioClip> snapSound) {
    KiteRigParts parts;
    parts.flyer = BuildFlyer(scene, nullptr, flyerPosition, flyerYaw, Vec4(0.85f, 0.2f, 0.2f, 1.0f));
    Object& kite = scene.CreateObject("Layangan");
    engine::Transform& flyerT = parts.flyer.root->transform();
    // Out in front of the flyer and up, so the first snap keeps this direction.
    Vec3 dir = engine::Normalized(flyerT.forward() + Vec3(0.0f, 0.8f, 0.0f));
    // With a level forward the direction climbs about 38.7 degrees, so a distance of 40 puts the
    // kite about 31.2 ahead of the flyer's root and 25 above it.
    kite.transform().SetPosition(flyerT.position() + dir * tuning.player.kecepatan.distance);
    parts.kite = &kite;
    // White paper: the kite skin's texture shows as painted.
    parts.visuals = BuildKiteVisuals(scene, kite, Vec4(1.0f), false);
    // Built after the flyer and the visuals, whose reel, hands and string point it takes, and
    // before the controller, which needs it.
    parts.string = &BuildString(scene, nullptr, parts.flyer, parts.visuals, "BenangPlayer");
    auto& controller = kite.AddComponent<LayanganController>();
    ApplyTuning(controller, tuning.player);
    controller.player = parts.flyer.root;
    controller.posisiTanganAwal = parts.flyer.rightHand;
    controller.benang = parts.string;
    controller.animatorTangan = parts.flyer.rightAnimator;
    controller.animatorTanganKiri = parts.flyer.leftAnimator;
    controller.layanganRenderer = parts.visuals.body;
    parts.string->isPlayer = true;
    // Closes the loop: the controller already points at the string, and the string now points back
    // at the controller.
    parts.string->layanganController = &controller;
    parts.string->jumlahSegmen = tuning.stringSegments;
    parts.string->prefabPartikelGesekan = FrictionEffectTemplate();
    // Without a sound no audio source is added and audioPutus keeps its default.
    if (snapSound) {
        auto& audio = parts.string->object().AddComponent<engine::AudioSource>();
        audio.clip = std::move(snapSound);
        parts.string->audioPutus = &audio;
    }
    return parts;
}

namespace {

// Hands the pieces that differ between AI kites back to the template that asked for them, so it
// can adjust them after the common build.
struct AIKiteParts {
    KiteVisuals visuals;
    Benang* string = nullptr;
    LayanganAIMovement* movement = nullptr;
    LayanganAIDecisionMaker* pilot = nullptr;
};

// Everything is placed under root, which the movement also receives as aiObject, so the whole
// opponent hangs from a single object.
AIKiteParts BuildAIKite(Object& root, const KiteTuningData& tuning, Vec4 shirt, Vec4 paper) {
    Scene& scene = root.scene();
    AIKiteParts parts;
    FlyerParts flyer = BuildFlyer(scene, &root.transform(), Vec3(0.0f), 0.0f, shirt);
    Object& kite = scene.CreateObject("LayanganAI", &root.transform());
    // Starts close to the flyer, 1.5 up and 0.5 forward in the root's space, unlike the player's
    // kite, which starts at its full distance.
    kite.transform().SetLocalPosition({0.0f, 1.5f, 0.5f});
    parts.visuals = BuildKiteVisuals(scene, kite, paper, false);
    Benang& string = BuildString(scene, &root.transform(), flyer, parts.visuals, "BenangAI");
    string.jumlahSegmen = tuning.stringSegments;
    // Set for AI strings only; BuildPlayerKite gives its string no marker.
    string.markerPrediksiPrefab = CrossingMarkerTemplate();
    string.prefabPartikelGesekan = FrictionEffectTemplate();
    auto& movement = kite.AddComponent<LayanganAIMovement>();
    ApplyTuning(movement, tuning.ai);
    movement.targetY = tuning.ai.targetY;
    movement.AI = flyer.root;
    movement.posisiTanganAwal = flyer.rightHand;
    movement.benang = &string;
    movement.layanganRenderer = parts.visuals.body;
    movement.aiObject = &root;
    parts.pilot = &kite.AddComponent<LayanganAIDecisionMaker>();
    string.layanganAI = &movement;
    parts.string = &string;
    parts.movement = &movement;
    return parts;
}

// Works for both loader types because they share these member names. It must run after the tails
// exist, as it looks up the line renderer beside each chain.
template <typename Loader>
void WireSkinTargets(Loader& loader, const KiteVisuals& visuals, Benang& string) {
    loader.targetRenderer = visuals.body;
    loader.Layangan = visuals.visual;
    loader.ekorNormal = visuals.ekorNormal;
    loader.ekorBesar = visuals.ekorBesar;
    auto lineOf = [](EkorLayanganKaku* chain) {
        return chain ? chain->GetComponent<engine::LineRenderer>() : nullptr;
    };
    if (!visuals.normalTail.empty()) loader.eNormal = lineOf(visuals.normalTail[0]);
    engine::Ref<engine::LineRenderer>* big[] = {&loader.eB1, &loader.eB2, &loader.eB3, &loader.eB4};
    // BigTail0 to BigTail3 go to eB1 to eB4 in that order. With fewer tails the remaining members
    // are left untouched.
    for (size_t i = 0; i < 4 && i < visuals.bigTail.size(); ++i) *big[i] = lineOf(visuals.bigTail[i]);
    loader.eBenang = string.lineRenderer.Get();
    loader.sBenang = &string;
}

}  // namespace

// The lambda holds copies of the tuning and colour, so the template may outlive the caller's
// values. The shirt is the paper colour at 60 percent: (1.0, 0.5, 0.2) gives (0.6, 0.3, 0.12),
// with alpha fixed at 1.
engine::Template AIKiteTemplate(const KiteTuningData& tuning, Vec4 colour) {
    return engine::Template{"AIKite", [tuning, colour](Object& root) {
        BuildAIKite(root, tuning, Vec4(colour.x * 0.6f, colour.y * 0.6f, colour.z * 0.6f, 1.0f), colour);
    }};
}

const std::vector<AILevelSettings>& AILevels() {
    static const std::vector<AILevelSettings> levels{
        // Easy: slow to change its mind.
        {{0.2f, 0.35f, 0.7f, 1.0f}, 2.0f, 4.0f, 100.0f, {0.4f, 0.2f, 0.2f, 0.2f}},
        // Keener: decides faster and pulls more.
        {{0.2f, 0.55f, 0.25f, 1.0f}, 1.5f, 3.0f, 120.0f, {0.5f, 0.15f, 0.2f, 0.15f}},
        // Hard: quick, pull-heavy and tougher at the start.
        {{0.5f, 0.15f, 0.5f, 1.0f}, 1.0f, 2.5f, 150.0f, {0.55f, 0.1f, 0.25f, 0.1f}},
    };
    return levels;
}

// The captured shared pointer keeps the catalogue alive as long as the template exists. The refill
// flag changes only the name; the kite is built the same way. White paper leaves the skin's
// texture untinted.
engine::Template SkinnedAIKiteTemplate(const KiteTuningData& tuning, const AILevelSettings& level,
                                       std::shared_ptr<const SkinCatalogue> catalogue, bool refill) {
    std::string name = refill ? "LayanganAIBaru" : "LayanganAI";
    return engine::Template{name, [tuning, level, catalogue](Object& root) {
        AIKiteParts parts = BuildAIKite(root, tuning, level.shirt, Vec4(1.0f));
        // These settings must follow BuildAIKite, which creates the movement and the pilot they
        // are written to.
        parts.movement->currentHealth = level.startHealth;
        parts.pilot->minDecisionInterval = level.minDecisionInterval;
        parts.pilot->maxDecisionInterval = level.maxDecisionInterval;
        parts.pilot->chanceSumbar = level.chanceSumbar;
        // The loader sits on the kite object itself, beside the movement. Without a catalogue it
        // is still added and wired, but its skin lists stay at their defaults.
        auto& loader = parts.movement->object().AddComponent<LoadSkinAi>();
        if (catalogue) {
            loader.allSkins = catalogue->layangan;
            loader.allEkor = catalogue->ekor;
            loader.allBenang = catalogue->benang;
        }
        loader.layanganAI = parts.movement;
        WireSkinTargets(loader, parts.visuals, *parts.string);
    }};
}

// Tolerates a partly built rig: a missing catalogue leaves the lists at their defaults and a
// missing kite gives a null controller.
LoadSkinGame& AddPlayerSkinLoader(Object& host, KiteRigParts& player,
                                  std::shared_ptr<const SkinCatalogue> catalogue, SkinManager* manager) {
    auto& loader = host.AddComponent<LoadSkinGame>();
    if (catalogue) {
        loader.allSkins = catalogue->layangan;
        loader.allEkor = catalogue->ekor;
        loader.allBenang = catalogue->benang;
    }
    loader.skinManager = manager;
    loader.layanganController = player.kite ? player.kite->GetComponent<LayanganController>() : nullptr;
    // Without a string none of the visual targets are wired either, including the body and the
    // tails, because WireSkinTargets takes the string by reference.
    if (player.string) WireSkinTargets(loader, player.visuals, *player.string);
    return loader;
}

}  // namespace game
