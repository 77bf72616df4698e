#pragma once
// The menu's settings, redeem and free-diamond popups, the loading panel's
// tips marquee and the event countdown of the main menu, and the match
// HUD's settings panel with its frame-rate label and back button. Read
// content/settings/ (ads.json, event.json, tips.json) and
// content/redeem/codes.json; missing or bad files are logged and built-in
// values are used.
#include <filesystem>

#include "engine/core/Object.h"
#include "game/Scenes/MenuScene.h"

namespace game {

// "Settings": sound and language dropdowns and a close button.
void BuildSettingsPopup(const MenuScreenContext& context);
// "Redeem": the code field, its status line and the Redeem button.
void BuildRedeemPopup(const MenuScreenContext& context);
// "Ads": the confirmation popup, the reward notice, the video's screen,
// the countdown under the main panel's free-diamond button.
void BuildAdsPopup(const MenuScreenContext& context);
// The timed event's badge on the main panel.
void BuildEventCountdown(const MenuScreenContext& context);
// Replaces the loading panel's still tip with the scrolling tips.
void BuildLoadingTips(engine::Object& loadingPanel, const std::filesystem::path& contentDir);
// The match HUD's frame-rate label, back-to-menu button and settings panel.
void BuildMatchSettings(engine::Object& hudCanvas);

}  // namespace game
