#pragma once
// The pilot of one AI kite: every frame it picks the kite's flight mode by
// name. A kite flying too low pulls up, a kite that left its zone turns and
// pulls back toward its start heading, and otherwise it picks a weighted
// random mode every 2 to 4 seconds, with weights by the kite's idle style.
// Sits beside LayanganAIMovement on the AI kite; frame callback; it never
// pauses, even while the kites are frozen.
#include "engine/core/Component.h"
#include "game/LayanganAI/LayanganAIMovement.h"

namespace game {

// Relative weights of the four modes (0-1 each; they need not add up to 1).
struct ChanceSettings {
    float chanceTarik = 0.0f;
    float chanceUlur = 0.0f;
    float chancePutar = 0.0f;
    float chanceIdle = 0.0f;
};

class LayanganAIDecisionMaker : public engine::Component {
public:
    float minDecisionInterval = 2.0f;  // s
    float maxDecisionInterval = 4.0f;  // s
    ChanceSettings chanceSumbar{0.4f, 0.2f, 0.2f, 0.2f};
    ChanceSettings chanceBali{0.2f, 0.4f, 0.2f, 0.2f};
    float minY = 7.0f;                 // height below which the kite pulls up, m
    float recoveryRotateSpeed = 180.0f;  // deg/s
    float targetZAngle = 0.0f;         // roll the recovery turns to, degrees

    bool isHomeward() const { return isPulangKeTengah; }
    float timeUntilDecision() const { return nextDecisionTime - decisionTimer; }

private:
    engine::Ref<LayanganAIMovement> aiMovement;
    float decisionTimer = 0.0f;
    float nextDecisionTime = 0.0f;
    bool isPulangKeTengah = false;

    void HandleBalikKeAwalLaluTarik(float dt);
    void DecideRandomMode();
    void TurnRollTowards(float target, float maxStep);

    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
