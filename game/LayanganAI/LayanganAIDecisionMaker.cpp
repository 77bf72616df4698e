/*
 * Chooses the mode of one AI kite once per frame and steers its roll while it recovers. OnFrame
 * goes through its cases by priority: no control at zero health or during launch, then the height
 * check, then the flight home, and last the timed random choice. Apart from the roll, it acts on
 * the kite through SetAIMode, and the movement component carries the mode out in its fixed step.
 */
#include "game/LayanganAI/LayanganAIDecisionMaker.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

using engine::Vec3;

void LayanganAIDecisionMaker::OnStart() {
    aiMovement = GetComponent<LayanganAIMovement>();
    nextDecisionTime = engine::Random::Range(minDecisionInterval, maxDecisionInterval);
}

// Turns by at most maxStep and lands exactly on the target once it is within reach. With roll 20,
// target 0 and a step of 3.6, the difference is -20 and the new roll is 16.4.
void LayanganAIDecisionMaker::TurnRollTowards(float target, float maxStep) {
    engine::Transform& t = aiMovement->transform();
    Vec3 e = t.eulerAngles();
    float d = engine::DeltaAngle(e.z, target);
    float roll = std::fabs(d) <= maxStep ? target : e.z + maxStep * engine::Sign(d);
    t.SetEulerAngles({e.x, e.y, roll});
}

void LayanganAIDecisionMaker::OnFrame(const engine::FrameTime& ft) {
    LayanganAIMovement* kite = aiMovement.Get();
    if (!kite) return;
    if (kite->currentHealth <= 0.0f) return;
    if (kite->GetCurrentModeName() == "Initialize") return;
    const float dt = ft.deltaTime;
    // This branch does not return, so the flight home or a due random choice below can still
    // replace the pull in the same frame.
    if (kite->transform().position().y < minY) {
        kite->SetAIMode("tarik");
        TurnRollTowards(targetZAngle, recoveryRotateSpeed * dt);
    }
    if (kite->isOutOfBounds) {
        isPulangKeTengah = true;
        HandleBalikKeAwalLaluTarik(dt);
        return;
    }
    // The flag outlives isOutOfBounds: back inside the zone, the kite keeps heading home until it
    // is within 10 degrees of its start heading.
    if (isPulangKeTengah) {
        HandleBalikKeAwalLaluTarik(dt);
        return;
    }
    decisionTimer += dt;
    if (decisionTimer >= nextDecisionTime) {
        decisionTimer = 0.0f;
        nextDecisionTime = engine::Random::Range(minDecisionInterval, maxDecisionInterval);
        DecideRandomMode();
    }
}

void LayanganAIDecisionMaker::HandleBalikKeAwalLaluTarik(float dt) {
    LayanganAIMovement& kite = *aiMovement;
    engine::Transform* flyer = kite.Flyer();
    Vec3 centre = flyer ? flyer->position() : Vec3(0.0f);
    Vec3 pos = kite.transform().position();
    Vec3 d = engine::Normalized(pos - centre);
    Vec3 f = kite.initialForward;
    bool degenerate = engine::Length(d) == 0.0f || engine::Length(f) == 0.0f;
    if (degenerate || engine::AngleBetween(d, f) < 10.0f) {
        isPulangKeTengah = false;
        // A kite too low keeps the recovery's pull: idling there would leave it
        // blinking below the arena until it is cut.
        if (pos.y >= minY) kite.SetAIMode("idle");
        // Makes the timer due, so a new random mode is picked on the next frame that gets as far
        // as the timer.
        decisionTimer = nextDecisionTime;
        return;
    }
    // The up vector points from the present direction toward the start heading, so a pull, which
    // climbs along the kite's up, carries the kite home.
    engine::Quat look = engine::LookRotation(engine::Normalized(centre - pos), engine::Normalized(f - d));
    float targetRoll = engine::QuatToEuler(look).z;
    float delta = engine::DeltaAngle(kite.transform().eulerAngles().z, targetRoll);
    TurnRollTowards(targetRoll, 400.0f * dt);
    // Uses the roll error from before this frame's turn: under 15 degrees the kite pulls,
    // otherwise it spins while the roll catches up.
    kite.SetAIMode(std::fabs(delta) < 15.0f ? "tarik" : "putar");
}

void LayanganAIDecisionMaker::DecideRandomMode() {
    const ChanceSettings& c =
        aiMovement->currentIdleMode == IdleMode::Sumbar ? chanceSumbar : chanceBali;
    float total = c.chanceTarik + c.chanceUlur + c.chancePutar + c.chanceIdle;
    // Scaling the draw by the total lets the weights have any sum. With weights 2, 1, 1, 0 a draw
    // of 0.5 gives 2.0, which is not below 2 but is below 3, so the kite lets out string.
    float v = engine::Random::Range(0.0f, 1.0f) * total;
    if (v < c.chanceTarik) aiMovement->SetAIMode("tarik");
    else if (v < c.chanceTarik + c.chanceUlur) aiMovement->SetAIMode("ulur");
    else if (v < c.chanceTarik + c.chanceUlur + c.chancePutar) aiMovement->SetAIMode("putar");
    else aiMovement->SetAIMode("idle");
}

}  // namespace game
