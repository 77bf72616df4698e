#pragma once
// What the player's kite and every AI kite share: flight on the sphere of
// string length around its flyer in four modes (pull, let out, spin, idle
// in two styles), the arena check with blinking damage, the floor step,
// regeneration, duel damage ticks and the fall after a cut. The two kinds
// run these steps from their own frame and fixed-step callbacks; where they
// differ, FlightStyle holds the rates and the hooks below what happens
// around a step (hand animations, notices, panels, the landing).
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/media/Renderer.h"
#include "game/Kite/KiteTuning.h"

namespace game {

class Benang;

// The rates and rules in which the two kite kinds differ.
struct FlightStyle {
    float tarikYawRate = 4.0f;       // yaw easing per second while pulling
    bool tarikEasesRoll = true;      // pull eases the roll toward the recorded roll + swing
    bool snapAtMinimumPull = true;   // pull at the shortest string still snaps to the sphere
    bool rollOverOnLeave = true;     // leaving the arena by angle rolls the kite upside down
};

class KiteFlight : public engine::Component {
public:
    using JarakDanKecepatan = game::JarakDanKecepatan;
    using IdleSettings = game::IdleSettings;
    using EfekTarikSettings = game::EfekTarikSettings;
    using EfekUlurSettings = game::EfekUlurSettings;

    // Flight tuning (scene data and the skin loader)
    JarakDanKecepatan kecepatan;
    IdleSettings idle;
    EfekTarikSettings efekTarik;
    EfekUlurSettings efekUlur;
    std::vector<float> pilihanPutarSpeeds{350.0f, 400.0f, 450.0f};      // spin speeds, deg/s, one per turn
    std::vector<float> pilihanIdlePutarSpeeds{300.0f, 320.0f, 340.0f};  // idle circling speeds, deg/s
    IdleMode currentIdleMode = IdleMode::Sumbar;
    float currentSkinSpeed = 1.0f;  // kite skin's speed stat; scales the figure-eight

    // Flight state
    float idleTimer = 0.0f;             // s since the figure-eight began
    engine::Vec3 idleAnchorPos{0.0f};   // where idling began
    bool idleInitialized = false;
    int memutarDirection = 1;
    float memutarDirectionSmooth = 1.0f;
    float memutarLerpSpeed = 4.0f;      // easing rate of the spin direction, 1/s
    float currentPutarSpeed = 0.0f;     // deg/s
    int currentPutarSpeedIndex = 0;
    float totalRotatedZ_Putar = 0.0f;   // roll of the current spin turn, degrees
    float currentIdlePutarSpeed = 0.0f; // deg/s
    int currentPutarIdleSpeedIndex = 0;
    float totalRotatedZ_Idle = 0.0f;    // roll of the current idle turn, degrees
    int idlePutarDirection = 1;         // +1 or -1
    float idlePutarDirectionSmooth = 1.0f;
    float idleLerpSpeed = 2.0f;         // easing rate of the idle direction, 1/s
    float tarikLiukTimer = 0.0f;        // pull swing phase, rad
    float tarikDurasiAktif = 0.0f;      // s the current pull has been held
    float zDasar = 0.0f;                // roll when the pull was pressed, degrees
    float ulurTimer = 0.0f;             // let-out sway time, s
    float currentZVelocity = 0.0f;      // rate kept by the let-out roll smoothing

    // Arena
    float maxVerticalAngle = 90.0f;     // highest elevation seen from the flyer, degrees (0-90)
    float maxHorizontalAngle = 90.0f;   // widest angle from the flyer's forward, degrees (0-180)
    bool isOutOfBounds = false;
    bool isRotatingOutZone = false;
    float outZoneTargetZ = 0.0f;        // roll the roll-over turns to, degrees
    float outZoneRotateSpeed = 180.0f;  // roll-over rate, deg/s

    // Floor
    float velocityY = 0.0f;             // m/s
    float gravity = -9.0f;              // m/s^2
    float damping = 0.4f;               // bounce factor

    // Intro or launch flight
    bool isIntro = true;                // not yet flying on its own
    engine::Ref<engine::Object> posisiTanganAwal;  // the flyer's hand: where the flight starts
    float durasiIntro = 1.5f;           // s
    engine::Vec3 posisiAwalLayangan{0.0f};  // where the flight aims

    // Health
    float maxHealth = 100.0f;
    float currentHealth = 100.0f;
    float damagePerSecond = 10.0f;      // health lost per blink step outside the arena
    float healhAmount = 10.0f;          // health regained by one regeneration run
    float healDuration = 2.0f;          // s one regeneration run takes
    float lastDamageTime = -10.0f;      // game time of the last damage that holds back regeneration
    bool isHealing = false;
    engine::RoutineHandle healCoroutine;
    engine::RoutineHandle damageCoroutine;
    float damageInterval = 0.1f;        // s between duel damage ticks
    float defent = 0.0f;                // string durability: percent of duel damage taken off
    engine::Ref<engine::Renderer> layanganRenderer;  // the drawn body that blinks
    float blinkTimer = 0.0f;            // frame time gathered by blink steps, s
    static constexpr float blinkInterval = 0.2f;     // s per blink and out-of-zone damage step

    // Cut and fall
    bool isPutus = false;
    engine::Vec3 putusVelocity{0.0f};   // m/s
    float gravityOnPutus = -3.0f;       // m/s^2
    engine::Vec3 anginPutus{0.0f};      // drift of the falling kite, m/s

    engine::Ref<Benang> benang;         // the kite's own string

    // Steps, shared by both kinds.
    void UpdatePositionByDistance();
    void HandleTarik(engine::Vec3 euler);
    void HandleUlur(engine::Vec3 euler);
    void HandlePutar(engine::Vec3 euler);
    void HandleIdle(engine::Vec3 euler);
    void CheckLayanganAreaOnly();
    void HandleOutOfBoundsRotation();
    void HandleBounce();
    void HandlePutusFall();

    // Health.
    void BlinkLayangan();
    engine::Routine BlinkLayanganDelayed();
    void ShowLayangan(bool visible);
    void KurangiDarahPertarungan();
    engine::Routine ApplyRepeatedDamage();
    engine::Routine HealDamageOverTime(float healAmount, float duration);
    virtual void HandlePutus() = 0;
    virtual void UpdateHealthUI() {}

    float GetDistance() const { return kecepatan.distance; }
    float GetHealth() const { return currentHealth; }
    void SetHealth(float value);

    // The angles of facing the flyer from the kite (roll 0); zero when the
    // kite sits on the flyer.
    engine::Vec3 FacingFlyer() const;
    // The flyer this kite flies around, or null.
    virtual engine::Transform* Flyer() const = 0;

protected:
    FlightStyle style;

    // The regeneration start of the per-frame work.
    void StartRegenerationIfDue();
    // Stops a regeneration run in progress.
    void StopHealing();
    // The cut's falling speed and drift (three random draws, in order).
    void BeginFall();
    bool hasLanded() const { return landed; }
    // The string length within its bounds (the shortest wins when they are inverted).
    float ClampLength(float length) const;
    // Logs and mends tuning that would break the flight; run at start.
    void CheckTuning();
    // The end of the intro flight: a random roll and idle turn (three random
    // draws, in order), flying on its own at its present distance.
    void FinishIntro();

    // Hooks. Hand animation names: "isIdle", "isTarik", "isUlur", "isPutar", "isPutus".
    virtual void SetAnimatorMode(std::string_view) {}
    // End of each pull step (also after the cut); atMinimum: the string is at its shortest.
    virtual void OnTarikStepEnd(bool /*atMinimum*/) {}
    // A let-out step while the string is shorter than its maximum.
    virtual void OnUlurStep() {}
    // A let-out step with the string at its full length.
    virtual void OnUlurAtFullLength() = 0;
    // Every idle step that orients the kite (not after the cut).
    virtual void OnIdleStep() {}
    // Every fall step, before the landing test.
    virtual void OnFallStep() {}
    // Once, when the falling kite reaches the ground.
    virtual void OnLanded() = 0;

private:
    void MoveAlongUp(float amount);
    void MoveAlongRight(float amount);
    void SetEuler(float x, float y, float z);

    bool landed = false;
};

}  // namespace game
