#pragma once
// The match's frame-rate label. Counts frames against unscaled time and,
// every pollingTime seconds, writes the rate into its label. The back
// button leaves the match for the main menu. Sits on the HUD object;
// per-frame callback.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"

namespace game {

class FPSDisplay : public engine::Component {
public:
    engine::Ref<engine::Label> fpsText;  // set by the scene builder
    float pollingTime = 0.5f;            // seconds of unscaled time per reading
    float time = 0.0f;                   // unscaled time since the last reading
    int frameCount = 0;                  // frames since the last reading

    void GoMenu();  // button: back to scene 0

    // "FPSDisplay.GoMenu".
    static void RegisterActions();

private:
    // Lifecycle
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
