#pragma once
// The full-screen picture of a rewarded video while the ad provider plays
// one: a panel with the seconds left, a progress bar and a Skip button
// (which closes the video without its reward). Shown and hidden from the
// provider's playback state each frame. Sits on an always-active menu
// object, after the AdsManager that polls the provider.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

class RewardedAdScreen : public engine::Component {
public:
    engine::Ref<engine::Object> videoPanel;           // hidden while no video plays
    engine::Ref<engine::Label> countdownText;         // "Reward in 3 s"
    engine::Ref<engine::RectTransform> progressFill;  // grows from 0 to progressWidth
    engine::Ref<engine::Button> skipButton;
    float progressWidth = 1000.0f;  // canvas units of the full bar

    // Button: closes the video without the reward.
    void SkipVideo();

    // "RewardedAdScreen.SkipVideo".
    static void RegisterActions();

private:
    // Lifecycle
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
