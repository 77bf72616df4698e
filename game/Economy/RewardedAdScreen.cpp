/*
 * Copies the ad provider's playback state onto the video panel each frame and hands a Skip press
 * back to the provider. It keeps no playback state of its own, so the panel closes when a later
 * frame reports that nothing is showing.
 */
#include "game/Economy/RewardedAdScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TextFormat.h"
#include "engine/services/RewardedAds.h"
#include "engine/ui/UiActions.h"

namespace game {

void RewardedAdScreen::OnFrame(const engine::FrameTime&) {
    const engine::AdPlayback playback = engine::RewardedAds::Current().Playback();
    engine::Object* panel = videoPanel.Get();
    if (!panel) return;
    if (panel->activeSelf() != playback.showing) panel->SetActive(playback.showing);
    if (!playback.showing) return;
    if (engine::Label* l = countdownText.Get()) {
        // Rounded up: 2.1 s left reads as 3, and the earned text waits until no time is left.
        const int seconds = static_cast<int>(std::ceil(playback.secondsLeft));
        l->text = seconds > 0 ? engine::Format("Reward in {0} s", seconds)
                              : std::string("Reward earned!");
    }
    if (engine::RectTransform* fill = progressFill.Get()) {
        // With 12 of 30 s left this is 0.6, or 600 of 1000 units. An unknown duration of 0 shows a
        // full bar instead of dividing by zero.
        const float done =
            playback.duration > 0.0f
                ? std::clamp(1.0f - playback.secondsLeft / playback.duration, 0.0f, 1.0f)
                : 1.0f;
        fill->SetSizeAlong(0, progressWidth * done);
    }
    if (engine::Button* b = skipButton.Get()) b->object().SetActive(playback.skippable);
}

void RewardedAdScreen::SkipVideo() { engine::RewardedAds::Current().Skip(); }

void RewardedAdScreen::RegisterActions() {
    engine::UiActions::Register<RewardedAdScreen>("RewardedAdScreen.SkipVideo",
                                                  &RewardedAdScreen::SkipVideo);
}

}  // namespace game
