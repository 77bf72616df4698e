#pragma once
// The boss of a boss level: grows its object four times over, gives its
// string an attack of 100 while its shield is up, breaks the shield at the
// player's third kill (the string falls back to its skin's sharpness), and
// opens the level-complete panel once the shield is down and the boss kite
// is cut. Sits on the boss's root, which outlives the boss kite itself;
// start and frame callbacks.
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace game {

class Benang;
class LayanganAIMovement;
class LoadSkinAi;

class LayanganBos : public engine::Component {
public:
    engine::Ref<engine::Object> BosShield;
    engine::Ref<Benang> benangPlayer;
    engine::Ref<Benang> benangBos;
    engine::Ref<LoadSkinAi> skinData;
    engine::Ref<engine::Label> textMisi;
    engine::Ref<LayanganAIMovement> layanganBos;
    engine::Ref<engine::Object> panelSukses;
    engine::Ref<engine::Object> panelKill;

private:
    float lastBossHealth = 100.0f;  // kept once the boss kite is gone

    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
