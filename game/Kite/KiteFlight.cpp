/*
 * Flies a kite on its string around the flyer and keeps its health. The handlers for pulling,
 * releasing, spinning and idling each advance one frame: they move and turn the kite, then
 * generally call UpdatePositionByDistance to put it back at string length, kecepatan.distance.
 * Once isPutus is set they stop steering its angles, and BeginFall followed by HandlePutusFall
 * brings it to the ground. Damage from leaving the flying area or from a tangled string stamps
 * lastDamageTime, which both delays and breaks off healing.
 */
#include "game/Kite/KiteFlight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "game/LayanganPlayer/Benang.h"

namespace game {

using engine::Vec3;

namespace {
// Eased angle: a + shortest difference * clamp(t, 0, 1).
float EaseAngle(float a, float b, float t) { return a + engine::DeltaAngle(a, b) * engine::Clamp01(t); }
// Stepped angle: b when within s, else one step of s toward it.
float StepAngle(float a, float b, float s) {
    float d = engine::DeltaAngle(a, b);
    // Landing exactly on b avoids swinging around it: from 350 toward 10 in steps of 5 gives 355,
    // but from 8 it gives 10, not 13.
    if (-s < d && d < s) return b;
    return a + s * engine::Sign(d);
}
// The clamp keeps a long frame from overshooting: a t of 1.4 lands on w.
float EaseValue(float v, float w, float t) { return v + (w - v) * engine::Clamp01(t); }
}  // namespace

float KiteFlight::ClampLength(float length) const {
    // Until the skins are applied the longest string can read below the
    // shortest: then the shortest wins, whatever the order of the bounds.
    float lo = kecepatan.minDistance;
    // With a shortest of 20 and a longest of 0, hi becomes 20 and any finite length gives 20.
    float hi = std::max(kecepatan.maxDistance, lo);
    return length < lo ? lo : (length > hi ? hi : length);
}

void KiteFlight::FinishIntro() {
    engine::Transform& t = transform();
    const Vec3 e = t.eulerAngles();
    t.SetEulerAngles({e.x, e.y, engine::Random::Range(-15.0f, 15.0f)});
    // A head start on the turn counter: the first idle turn ends after 270 to 345 degrees instead
    // of 360.
    totalRotatedZ_Idle = engine::Random::Range(15.0f, 90.0f);
    if (!pilihanIdlePutarSpeeds.empty()) currentIdlePutarSpeed = pilihanIdlePutarSpeeds[0];
    idlePutarDirection = engine::Random::Range(0, 2) == 0 ? -1 : 1;
    isIntro = false;
    if (engine::Transform* flyer = Flyer()) {
        // Takes the string length from where the intro left the kite, so that the next
        // UpdatePositionByDistance does not make it jump.
        kecepatan.distance = engine::Distance(t.position(), flyer->position());
    }
}

void KiteFlight::CheckTuning() {
    if (kecepatan.maxDistance < kecepatan.minDistance) {
        engine::Log::Warning("Kite '{}': longest string {} is below the shortest {}; the shortest holds",
                             object().name(), kecepatan.maxDistance, kecepatan.minDistance);
    }
    // Written as "not above 0" so that NaN is caught as well; a plain "<= 0" would let it through.
    if (!(idle.balikKepalaWaktu > 0.0f)) {
        engine::Log::Warning("Kite '{}': roll smoothing time {} is not above 0; using 0.05 s",
                             object().name(), idle.balikKepalaWaktu);
        idle.balikKepalaWaktu = 0.05f;
    }
    if (!(healDuration > 0.0f)) {
        engine::Log::Warning("Kite '{}': regeneration time {} is not above 0; using 2 s", object().name(),
                             healDuration);
        healDuration = 2.0f;
    }
    // The spin handlers step through these lists by index, so empty ones get default speeds.
    if (pilihanPutarSpeeds.empty()) pilihanPutarSpeeds = {350.0f, 400.0f, 450.0f};
    if (pilihanIdlePutarSpeeds.empty()) pilihanIdlePutarSpeeds = {300.0f, 320.0f, 340.0f};
}

// Uses the kite's own up axis, so its roll sets the course: upside down, a positive amount moves
// it toward the ground.
void KiteFlight::MoveAlongUp(float amount) {
    engine::Transform& t = transform();
    t.SetPosition(t.position() + t.up() * amount);
}

void KiteFlight::MoveAlongRight(float amount) {
    engine::Transform& t = transform();
    t.SetPosition(t.position() + t.right() * amount);
}

void KiteFlight::SetEuler(float x, float y, float z) { transform().SetEulerAngles({x, y, z}); }

Vec3 KiteFlight::FacingFlyer() const {
    engine::Transform* flyer = Flyer();
    if (!flyer) return Vec3(0.0f);
    Vec3 dir = flyer->position() - transform().position();
    // On top of the flyer there is no direction to look along, so the angles are zero, as they are
    // without a flyer.
    if (engine::Length(dir) <= engine::kUnitEpsilon) return Vec3(0.0f);
    return engine::QuatToEuler(engine::LookRotation(dir, engine::axis::kUp));
}

void KiteFlight::UpdatePositionByDistance() {
    engine::Transform* flyer = Flyer();
    if (!flyer) return;
    Vec3 centre = flyer->position();
    Vec3 dir = engine::Normalized(transform().position() - centre);
    transform().SetPosition(centre + dir * kecepatan.distance);
}

// One frame of pulling: the kite climbs, sways sideways and its string gets shorter. The pitch is
// taken from euler at once, while the yaw eases toward it with the sway added.
void KiteFlight::HandleTarik(Vec3 euler) {
    const float dt = time().deltaTime;
    tarikDurasiAktif += dt;
    tarikLiukTimer += dt * efekTarik.liukSpeed;
    MoveAlongUp(kecepatan.naikTarikSpeed * dt);
    // The sway dies out over the pull: 0.5 s into a decay time of 2 s leaves 0.75 of it. A decay
    // time of 0 means no sway and avoids the division.
    float fade = efekTarik.liukDecayTime != 0.0f
                     ? engine::Clamp01(1.0f - tarikDurasiAktif / efekTarik.liukDecayTime)
                     : 0.0f;
    float s = std::sin(tarikLiukTimer) * efekTarik.liukAmplitudeMax * fade;
    MoveAlongRight(s * dt);
    kecepatan.distance = ClampLength(kecepatan.distance - kecepatan.tarikSpeed * dt);
    if (!isPutus) {
        Vec3 now = transform().eulerAngles();
        float rate = style.tarikYawRate * dt;
        float yaw = EaseAngle(now.y, euler.y + s * efekTarik.yLiukMultiplier, rate);
        float roll = style.tarikEasesRoll
                         ? EaseAngle(now.z, zDasar + s * efekTarik.tiltMultiplier, rate)
                         : now.z;
        SetEuler(euler.x, yaw, roll);
    }
    bool atMinimum = !(kecepatan.distance > kecepatan.minDistance);
    OnTarikStepEnd(atMinimum);
    // At the shortest string the kite is pulled back onto it only if the style asks for that;
    // otherwise this frame's climb and sway stay.
    if (style.snapAtMinimumPull || !atMinimum) UpdatePositionByDistance();
    // The kite has moved away from its idle anchor, so the next idle must take a new one.
    idleInitialized = false;
}

void KiteFlight::HandleUlur(Vec3 euler) {
    const float dt = time().deltaTime;
    // Once the string is fully out, the sinking and swaying stop; only the hook and the distance
    // correction still run.
    if (kecepatan.distance < kecepatan.maxDistance) {
        ulurTimer += dt;
        kecepatan.distance = ClampLength(kecepatan.distance + kecepatan.ulurSpeed * dt);
        MoveAlongUp(-kecepatan.turunUlurSpeed * dt);
        float m = efekUlur.liukAmplitude * std::sin(ulurTimer * efekUlur.liukSpeed);
        MoveAlongRight(m * dt);
        Vec3 now = transform().eulerAngles();
        // The target roll swings 20 degrees to either side, about once in 10.5 s. currentZVelocity
        // carries the damping speed from frame to frame, and the smoothing time must be above 0,
        // which CheckTuning ensures.
        float roll = engine::SmoothDampAngle(now.z, 20.0f * std::sin(0.6f * ulurTimer),
                                             currentZVelocity, idle.balikKepalaWaktu, dt);
        if (!isPutus) {
            float yaw = EaseAngle(now.y, euler.y + m * efekUlur.yLiukMultiplier, 5.0f * dt);
            SetEuler(euler.x, yaw, roll);
            SetAnimatorMode("isUlur");
        }
        OnUlurStep();
    } else {
        OnUlurAtFullLength();
    }
    idleInitialized = false;
    UpdatePositionByDistance();
}

void KiteFlight::HandlePutar(Vec3 euler) {
    const float dt = time().deltaTime;
    // Reversing the direction passes through 0, so the spin slows down and stops before it turns
    // the other way.
    memutarDirectionSmooth = EaseValue(memutarDirectionSmooth, static_cast<float>(memutarDirection),
                                       dt * memutarLerpSpeed);
    float a = currentPutarSpeed * dt * memutarDirectionSmooth;
    transform().Rotate({0.0f, 0.0f, a}, engine::Space::Self);
    // Counts degrees turned in either direction, so a reversal does not undo progress toward the
    // full turn.
    totalRotatedZ_Putar += std::fabs(a);
    MoveAlongUp(kecepatan.naikSpeed * dt);
    if (!isPutus) {
        // Takes pitch and yaw from euler again but keeps the roll just made by the spin.
        SetEuler(euler.x, euler.y, transform().eulerAngles().z);
        SetAnimatorMode("isPutar");
    }
    // A full turn selects the next speed and wraps around: with three speeds, index 2 is followed
    // by 0. Degrees beyond 360 are dropped.
    if (totalRotatedZ_Putar >= 360.0f && !pilihanPutarSpeeds.empty()) {
        totalRotatedZ_Putar = 0.0f;
        currentPutarSpeedIndex =
            (currentPutarSpeedIndex + 1) % static_cast<int>(pilihanPutarSpeeds.size());
        currentPutarSpeed = pilihanPutarSpeeds[static_cast<size_t>(currentPutarSpeedIndex)];
    }
    UpdatePositionByDistance();
    idleInitialized = false;
}

void KiteFlight::HandleIdle(Vec3 euler) {
    const float dt = time().deltaTime;
    const double now = time().time;
    engine::Transform& t = transform();
    if (!idleInitialized) {
        // The sway is measured from this fixed point, not from the current position, so it does
        // not wander off over time.
        idleAnchorPos = t.position();
        idleTimer = 0.0f;
        idleInitialized = true;
    }
    float roll = 0.0f;
    if (currentIdleMode == IdleMode::Bali) {
        idleTimer += dt;
        float phase = 1.2f * idleTimer;
        // A faster skin sways wider: speed 3 gives c = 1.5 and a roll of 37.5 degrees. Speeds
        // below 0.5 count as 0.5, and the roll is capped at 45.
        float c = std::max(currentSkinSpeed, 0.5f) * 0.5f;
        float amplitude = engine::Clamp(25.0f * c, 5.0f, 45.0f);
        engine::Transform* flyer = Flyer();
        Vec3 centre = flyer ? flyer->position() : Vec3(0.0f);
        Vec3 n = engine::Normalized(idleAnchorPos - centre);
        // A level direction at right angles to the string: for n = (0, 0.6, 0.8) it is (1, 0, 0).
        Vec3 side = engine::Normalized(Vec3(n.z, 0.0f, -n.x));
        float T = static_cast<float>(now);
        // The vertical swing runs at twice the sideways phase, so the path is an arc, highest in
        // the middle and lowest at both ends. With c = 1.5 it reaches 12 units sideways and 3 up
        // and down, plus a little noise.
        float lateral = std::sin(phase) * 8.0f * c + (engine::PerlinNoise(T * 0.4f, 0.0f) - 0.5f) * 1.5f;
        float vertical = std::cos(2.0f * phase) * 2.0f * c + (engine::PerlinNoise(0.0f, T * 0.4f) - 0.5f) * 1.5f;
        Vec3 target = idleAnchorPos + side * lateral + engine::axis::kUp * vertical;
        Vec3 pos = t.position();
        t.SetPosition(pos + (target - pos) * engine::Clamp01(2.5f * dt));
        // A cut kite keeps its drift but gets no new angles and no idle animation.
        if (isPutus) {
            UpdatePositionByDistance();
            return;
        }
        // Cosine against the sideways sine: the kite leans most while crossing the middle and
        // levels out at the ends.
        roll = EaseAngle(t.eulerAngles().z,
                         amplitude * std::cos(phase) + (engine::PerlinNoise(T * 0.8f, 2.0f) - 0.5f) * 4.0f,
                         3.0f * dt);
    } else if (currentIdleMode == IdleMode::Sumbar) {
        idlePutarDirectionSmooth = EaseValue(idlePutarDirectionSmooth,
                                             static_cast<float>(idlePutarDirection), dt * idleLerpSpeed);
        float a = currentIdlePutarSpeed * dt * idlePutarDirectionSmooth;
        t.Rotate({0.0f, 0.0f, a}, engine::Space::Self);
        totalRotatedZ_Idle += std::fabs(a);
        // After a full turn the kite takes the next speed and circles the other way; the smoothing
        // above softens the change.
        if (totalRotatedZ_Idle >= 360.0f && !pilihanIdlePutarSpeeds.empty()) {
            totalRotatedZ_Idle = 0.0f;
            currentPutarIdleSpeedIndex =
                (currentPutarIdleSpeedIndex + 1) % static_cast<int>(pilihanIdlePutarSpeeds.size());
            idlePutarDirection = -idlePutarDirection;
            currentIdlePutarSpeed = pilihanIdlePutarSpeeds[static_cast<size_t>(currentPutarIdleSpeedIndex)];
        }
        MoveAlongUp(idle.naikSpeed * dt);
        if (isPutus) {
            UpdatePositionByDistance();
            return;
        }
        roll = t.eulerAngles().z;
    } else {
        // Other idle modes only hold the kite at string length.
        UpdatePositionByDistance();
        return;
    }
    SetEuler(euler.x, euler.y, roll);
    SetAnimatorMode("isIdle");
    OnIdleStep();
    UpdatePositionByDistance();
}

void KiteFlight::CheckLayanganAreaOnly() {
    engine::Transform* flyer = Flyer();
    if (!flyer) return;
    Vec3 v = transform().position() - flyer->position();
    Vec3 w(v.x, 0.0f, v.z);
    double lv = engine::Length(v), lw = engine::Length(w);
    // The angle of the string above the ground: 30 up and 40 away gives the angle whose tangent is
    // 0.75.
    float elevation = lv * lw < 1e-15 ? 0.0f : engine::AngleBetween(v, w);
    Vec3 f = flyer->forward();
    Vec3 fw(f.x, 0.0f, f.z);
    Vec3 uw = engine::Normalized(w), uf = engine::Normalized(fw);
    float heading = static_cast<double>(engine::Length(uw)) * engine::Length(uf) < 1e-15
                        ? 0.0f
                        : engine::AngleBetween(uw, uf);
    bool outsideByAngle = elevation >= maxVerticalAngle || heading > maxHorizontalAngle;
    // Remembered before the flag is overwritten, so the roll-over starts on leaving and not again
    // on each check outside.
    bool wasOut = isOutOfBounds;
    float height = transform().position().y;
    isOutOfBounds = height < 2.0f || outsideByAngle;
    // Being too low comes first and blinks without the delay used for leaving sideways or upward.
    if (height < 2.0f) {
        BlinkLayangan();
    } else if (!outsideByAngle) {
        // Blinking may have left the body hidden, so it is switched on again.
        ShowLayangan(true);
        blinkTimer = 0.0f;
        isRotatingOutZone = false;
    } else {
        // Each call outside starts its own routine, which adds one frame's time to blinkTimer 0.8
        // s later. Blinking and damage thus keep their usual pace, only delayed.
        StartRoutine(BlinkLayanganDelayed());
        if (style.rollOverOnLeave && !wasOut) {
            isRotatingOutZone = true;
            // May go past 360; the turn works with the shortest difference, so that does no harm.
            outZoneTargetZ = transform().eulerAngles().z + 180.0f;
        }
    }
}

void KiteFlight::HandleOutOfBoundsRotation() {
    const float dt = time().deltaTime;
    Vec3 e = transform().eulerAngles();
    float r = e.z;
    float roll = StepAngle(r, outZoneTargetZ, outZoneRotateSpeed * dt);
    SetEuler(e.x, e.y, roll);
    // Tests the roll from before this step, so the flag clears on the frame after the target is
    // reached.
    if (std::fabs(engine::DeltaAngle(r, outZoneTargetZ)) < 0.1f) isRotatingOutZone = false;
}

void KiteFlight::HandleBounce() {
    const float dt = time().deltaTime;
    velocityY += gravity * dt;
    Vec3 p = transform().position();
    float h = p.y + velocityY * dt;
    if (h < 1.0f) {
        velocityY = -velocityY * damping;
        h = 1.0f;
    } else {
        velocityY = 0.0f;
    }
    p.y = h;
    transform().SetPosition(p);
}

void KiteFlight::BeginFall() {
    putusVelocity = Vec3(0.0f, -5.0f, 0.0f);
    engine::Transform* flyer = Flyer();
    // The drift points away from the flyer, or from the world's origin without one. It is
    // normalised again after the random nudge so that its speed depends only on the 2 to 4 factor.
    Vec3 d = engine::Normalized(transform().position() - (flyer ? flyer->position() : Vec3(0.0f)));
    d.x += engine::Random::Range(-0.2f, 0.2f);
    d.z += engine::Random::Range(-0.2f, 0.2f);
    d = engine::Normalized(d);
    anginPutus = d * engine::Random::Range(2.0f, 4.0f);
}

void KiteFlight::HandlePutusFall() {
    if (landed) return;
    const float dt = time().deltaTime;
    // Gravity is added along up, so gravityOnPutus has to be negative to speed up the fall. The
    // wind drift is kept apart and stays constant.
    putusVelocity += engine::axis::kUp * gravityOnPutus * dt;
    engine::Transform& t = transform();
    t.SetPosition(t.position() + (putusVelocity + anginPutus) * dt);
    float turn = 120.0f * dt;
    t.Rotate({turn, turn, turn}, engine::Space::World);
    OnFallStep();
    Vec3 p = t.position();
    // Close to the ground the kite is set down at height 0, and landed makes later calls return at
    // once, so OnLanded is not repeated.
    if (p.y <= 0.1f) {
        p.y = 0.0f;
        t.SetPosition(p);
        putusVelocity = Vec3(0.0f);
        landed = true;
        OnLanded();
    }
}

// --- Health ------------------------------------------------------------------

void KiteFlight::SetHealth(float value) {
    // NaN and infinity are ignored and leave the health as it was.
    if (std::isfinite(value)) currentHealth = engine::Clamp(value, 0.0f, maxHealth);
}

void KiteFlight::StopHealing() {
    if (healCoroutine) {
        StopRoutine(healCoroutine);
        healCoroutine = {};
        // A stopped routine never reaches its own reset of isHealing; left true, the flag would
        // block any later healing.
        isHealing = false;
    }
}

void KiteFlight::BlinkLayangan() {
    engine::Renderer* body = layanganRenderer.Get();
    if (!body) return;
    blinkTimer += time().deltaTime;
    // A toggle costs damagePerSecond as a whole: with 10 and an interval of 0.5 s the kite loses
    // 20 per second.
    if (blinkTimer >= blinkInterval) {
        lastDamageTime = static_cast<float>(time().time);
        StopHealing();
        currentHealth = std::max(currentHealth - damagePerSecond, 0.0f);
        UpdateHealthUI();
        body->SetEnabled(!body->enabled());
        blinkTimer = 0.0f;
    }
}

engine::Routine KiteFlight::BlinkLayanganDelayed() {
    co_await engine::WaitSeconds{0.8f};
    BlinkLayangan();
}

void KiteFlight::ShowLayangan(bool visible) {
    if (engine::Renderer* body = layanganRenderer.Get()) body->SetEnabled(visible);
}

void KiteFlight::StartRegenerationIfDue() {
    // A cut kite never heals.
    if (isPutus || isHealing) return;
    // Healing starts after 6 s without damage. A finished round leaves lastDamageTime alone, so
    // the next one can follow at once until health is full.
    if (time().time - lastDamageTime >= 6.0 && currentHealth < maxHealth) {
        healCoroutine = StartRoutine(HealDamageOverTime(healhAmount, healDuration));
    }
}

engine::Routine KiteFlight::HealDamageOverTime(float healAmount, float duration) {
    isHealing = true;
    float healed = 0.0f;
    // 20 health over 2 s heals 10 per second. A duration of 0 uses the amount itself as the rate,
    // avoiding the division.
    float healRate = duration > 0.0f ? healAmount / duration : healAmount;
    while (healed < healAmount && time().time - lastDamageTime >= 3.0 && !isPutus) {
        float a = healRate * time().deltaTime;
        if (!std::isfinite(a)) a = 0.0f;
        healed += a;
        currentHealth = std::min(currentHealth + a, maxHealth);
        UpdateHealthUI();
        co_await engine::WaitFrame{};
    }
    isHealing = false;
}

void KiteFlight::KurangiDarahPertarungan() {
    Benang* string = benang.Get();
    if (!string) {
        engine::Log::Error("KurangiDarahPertarungan: benang is null in " + object().name() + "!");
        return;
    }
    lastDamageTime = static_cast<float>(time().time);
    StopHealing();
    // The handle keeps a second routine from starting, which would double the damage of one
    // tangle.
    if (!damageCoroutine && string->isTangled) damageCoroutine = StartRoutine(ApplyRepeatedDamage());
}

engine::Routine KiteFlight::ApplyRepeatedDamage() {
    if (!benang) {
        engine::Log::Error("ApplyRepeatedDamage: benang is null in " + object().name() + "!");
        co_return;
    }
    // The string is fetched again after each wait, since it may be gone or untangled by then.
    while (Benang* string = benang.Get()) {
        if (!string->isTangled) break;
        // defent is a percentage taken off: 20 damage with a defent of 25 costs 15 health.
        float damage = string->damagePerSecond * (1.0f - defent / 100.0f);
        if (!std::isfinite(damage)) damage = 0.0f;  // health never turns NaN
        currentHealth = engine::Clamp(currentHealth - damage, 0.0f, maxHealth);
        UpdateHealthUI();
        engine::Log::Info(engine::Format(
            "Applying damage in {0}: damagePerSecond={1}, defent={2}, damage={3}, health={4}",
            object().name(), string->damagePerSecond, defent, damage, currentHealth));
        if (currentHealth <= 0.0f && !string->isPutus) {
            string->isTangled = true;
            HandlePutus();
            co_return;
        }
        co_await engine::WaitSeconds{damageInterval};
    }
    // Cleared when the tangle ends, so that KurangiDarahPertarungan can start a new routine for
    // the next one.
    damageCoroutine = {};
}

}  // namespace game
