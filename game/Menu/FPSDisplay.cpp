/*
 * Averages the frame rate over polling intervals for a label, and offers a button action that
 * loads scene 0.
 */
#include "game/Menu/FPSDisplay.h"

#include <cmath>

#include "engine/core/TextFormat.h"
#include "engine/core/World.h"
#include "engine/ui/UiActions.h"

namespace game {

void FPSDisplay::OnFrame(const engine::FrameTime& t) {
    frameCount += 1;
    time += t.unscaledDeltaTime;
    // A pollingTime of 0 or less gives no readings. 31 frames in 0.51 s make 60.8, shown as 61.
    if (pollingTime > 0.0f && time >= pollingTime) {
        const float rate = static_cast<float>(frameCount) / time;
        if (engine::Label* l = fpsText.Get()) {
            l->text = engine::Format("FPS: {0}", static_cast<long long>(std::nearbyint(rate)));
        }
        frameCount = 0;
        time -= pollingTime;
    }
}

void FPSDisplay::GoMenu() { world().LoadScene(0); }

void FPSDisplay::RegisterActions() {
    engine::UiActions::Register<FPSDisplay>("FPSDisplay.GoMenu", &FPSDisplay::GoMenu);
}

}  // namespace game
