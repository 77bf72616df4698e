/*
 * Drives an AI kite through launch, flight and fall, with currentMode and isPutus as the state
 * that decides which steps run. The launch routine moves the kite while the mode is Initialize,
 * then hands over in Idle. From then on the fixed step runs the chosen flight mode, the floor and
 * the fall, while the frame callback checks the zone and starts regeneration. Both callbacks stand
 * still while isPausedAI is set.
 */
#include "game/LayanganAI/LayanganAIMovement.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/LayanganPlayer/Benang.h"

namespace game {

using engine::Vec3;

LayanganAIMovement::LayanganAIMovement() {
    durasiIntro = 2.0f;
    style.tarikYawRate = 5.0f;
    style.tarikEasesRoll = false;
    style.snapAtMinimumPull = false;
    style.rollOverOnLeave = false;
}

engine::Transform* LayanganAIMovement::Flyer() const {
    engine::Object* o = AI.Get();
    return o ? &o->transform() : nullptr;
}

namespace {
// Falls back to the world's forward when there is no flyer or its forward has no length, so
// callers always get a usable direction.
Vec3 FlyerForward(const engine::Transform* flyer) {
    Vec3 d = flyer ? engine::Normalized(flyer->forward()) : Vec3(0.0f);
    return engine::Length(d) > 0.0f ? d : engine::axis::kForward;
}
}  // namespace

void LayanganAIMovement::SetAIMode(std::string_view name) {
    if (isIntro) return;
    std::string lower(name);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "tarik") currentMode = LayanganMode::Tarik;
    else if (lower == "ulur") currentMode = LayanganMode::Ulur;
    else if (lower == "putar") currentMode = LayanganMode::Putar;
    else currentMode = LayanganMode::Idle;
}

std::string LayanganAIMovement::GetCurrentModeName() const {
    switch (currentMode) {
        case LayanganMode::Initialize: return "Initialize";
        case LayanganMode::Idle: return "Idle";
        case LayanganMode::Tarik: return "Tarik";
        case LayanganMode::Ulur: return "Ulur";
        case LayanganMode::Putar: return "Putar";
    }
    return "Idle";
}

void LayanganAIMovement::OnCreate() {
    engine::Transform* flyer = Flyer();
    Vec3 centre = flyer ? flyer->position() : Vec3(0.0f);
    // The height is replaced afterwards, so the target is usually not kecepatan.distance away from
    // the flyer. With the flyer at the origin facing level, distance 40 and targetY 50, it is
    // about 64 m away.
    posisiAwalLayangan = centre + FlyerForward(flyer) * kecepatan.distance;
    posisiAwalLayangan.y = targetY;
    totalRotatedZ_Putar = 0.0f;
    totalRotatedZ_Idle = 0.0f;
    if (!pilihanIdlePutarSpeeds.empty()) currentIdlePutarSpeed = pilihanIdlePutarSpeeds[0];
    if (!pilihanPutarSpeeds.empty()) currentPutarSpeed = pilihanPutarSpeeds[0];
}

void LayanganAIMovement::OnStart() {
    CheckTuning();
    engine::Transform* flyer = Flyer();
    // Taken once, so the heading the decision maker steers home to stays put when the flyer turns
    // later.
    initialForward = FlyerForward(flyer);
    if (isIntro) {
        StartRoutine(PlayIntroAIAnimation());
    } else {
        currentMode = LayanganMode::Idle;
        // Without a launch, the string length is taken from where the kite was placed, so the
        // radius flown at matches its position.
        if (flyer) kecepatan.distance = engine::Distance(transform().position(), flyer->position());
    }
}

engine::Routine LayanganAIMovement::PlayIntroAIAnimation() {
    engine::Transform& t = transform();
    if (engine::Object* hand = posisiTanganAwal.Get()) t.SetPosition(hand->transform().position());
    const Vec3 start = t.position();
    float elapsed = 0.0f;
    while (elapsed < durasiIntro) {
        // Squared progress makes the launch start slowly. One second into a 2 s launch u is 0.25:
        // the kite has covered a quarter of the way, is lifted 4 * sin(45 degrees), about 2.8 m,
        // and its side swing is passing through zero. Lift and swing vanish at u = 0 and u = 1, so
        // the path joins the hand to the target. A duration of zero skips the loop and so the
        // division.
        float u = (elapsed / durasiIntro) * (elapsed / durasiIntro);
        float g = std::min(u, 1.0f);
        Vec3 D = posisiAwalLayangan - start;
        Vec3 side = engine::Normalized(glm::cross(engine::axis::kUp, engine::Normalized(D)));
        Vec3 pos = start + D * g + engine::axis::kUp * 4.0f * std::sin(engine::kPi * u) +
                   side * (1.0f - u) * 8.0f * std::sin(4.0f * engine::kPi * u);
        t.SetPosition(pos);
        Vec3 look = posisiAwalLayangan - pos;
        // Close to the target the look vector has almost no length and gives no direction, so the
        // angles fall back to zero.
        Vec3 e = engine::Length(look) > engine::kUnitEpsilon
                     ? engine::QuatToEuler(engine::LookRotation(look, engine::axis::kUp))
                     : Vec3(0.0f);
        t.SetEulerAngles({e.x, e.y, (5.0f - 5.0f * g) * std::sin(10.0f * elapsed)});
        elapsed += time().deltaTime;
        co_await engine::WaitFrame{};
    }
    // The mode leaves Initialize only after the intro has been finished; until then the decision
    // maker holds back because it checks for that name.
    FinishIntro();
    currentMode = LayanganMode::Idle;
}

void LayanganAIMovement::OnFrame(const engine::FrameTime&) {
    if (isPausedAI) return;
    // The hold time drives the fading of the pull's swing, so it is cleared outside a pull to let
    // the next one start with its full swing.
    if (currentMode != LayanganMode::Tarik) tarikDurasiAktif = 0.0f;
    CheckLayanganAreaOnly();
    StartRegenerationIfDue();
}

void LayanganAIMovement::OnFixedStep(const engine::FrameTime&) {
    if (isPausedAI) return;
    Vec3 face = FacingFlyer();
    switch (currentMode) {
        case LayanganMode::Idle: HandleIdle(face); break;
        case LayanganMode::Tarik: HandleTarik(face); break;
        case LayanganMode::Ulur: HandleUlur(face); break;
        case LayanganMode::Putar: HandlePutar(face); break;
        // The launch routine owns the motion here, though the floor and health checks below still
        // run.
        case LayanganMode::Initialize: break;
    }
    if (!isPutus) {
        HandleBounce();
        // isPutus is tested again in case the kite was cut during the floor step. A cut made here
        // also begins its fall in this same step, because the last test stands on its own.
        if (!isPutus && currentHealth <= 0.0f) HandlePutus();
    }
    if (isPutus) HandlePutusFall();
}

void LayanganAIMovement::OnUlurAtFullLength() { currentMode = LayanganMode::Idle; }

void LayanganAIMovement::HandlePutus() {
    if (isPutus) return;
    // Set before the rest so that a repeated call returns at once and the fall's random speed and
    // drift are drawn only once.
    isPutus = true;
    StopHealing();
    BeginFall();
    if (Benang* string = benang.Get()) string->PutusBenang(transform().position());
    engine::Log::Info("AI mati / putus");
}

void LayanganAIMovement::OnLanded() {
    if (Benang* string = benang.Get()) string->HapusBenang();
    // Without its root the kite still goes: its own top object is removed.
    engine::Object* root = aiObject.Get();
    engine::Destroy(root ? root : &transform().Root().object());
}

}  // namespace game
