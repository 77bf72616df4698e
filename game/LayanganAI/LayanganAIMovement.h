#pragma once
// Flies one computer-controlled kite on its string around its own flyer,
// in the mode its decision maker picks by name. Launches from the flyer's
// hand when it starts, then flies, blinks and loses health outside its
// zone, regenerates, takes duel damage, and after a cut falls and removes
// the whole AI kite when it lands. Sits on the AI kite object beside
// LayanganAIDecisionMaker and LoadSkinAi; frame and fixed-step callbacks.
#include <string>
#include <string_view>

#include "game/Kite/KiteFlight.h"

namespace game {

class LayanganAIMovement : public KiteFlight {
public:
    enum class LayanganMode : int { Initialize = 0, Idle = 1, Tarik = 2, Ulur = 3, Putar = 4 };

    static inline bool isPausedAI = false;  // freezes every AI kite; set with the player's flag

    engine::Ref<engine::Object> AI;        // the flyer: centre of flight and of the zone
    LayanganMode currentMode = LayanganMode::Initialize;
    engine::Vec3 initialForward{0.0f};     // the flyer's forward when the kite started
    float targetY = 50.0f;                 // height of the launch target, m (50-100)
    engine::Ref<engine::Object> aiObject;  // the AI kite's root, removed when the cut kite lands

    LayanganAIMovement();

    // By name, lower-cased: "tarik", "ulur", "putar"; anything else is Idle.
    // Ignored during the launch.
    void SetAIMode(std::string_view mode);
    std::string GetCurrentModeName() const;
    engine::Routine PlayIntroAIAnimation();

    void HandlePutus() override;
    engine::Transform* Flyer() const override;

private:
    void OnUlurAtFullLength() override;
    void OnLanded() override;

    // Lifecycle
    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep(const engine::FrameTime& t) override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
