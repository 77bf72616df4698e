#pragma once
// Free diamonds for a rewarded video, at most once per cooldown. The menu
// button opens a confirmation popup; Watch loads an ad and shows it once
// loaded; a finished video pays 50 diamonds into the scene's wallet, shows
// the reward notice and stores the next allowed local time under
// "NextDiamondAdsTime". While the cooldown runs the menu button is off and
// a label counts down. A failed load or a skipped video pays nothing and
// says so. Sits on an always-active menu object; start and per-frame
// callbacks (the frame also hands the ad provider its frame time, so its
// callbacks arrive on the frame loop).
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/RewardedAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Economy/CurrencyManager.h"
#include "game/Economy/LocalClock.h"

namespace game {

class AdsManager : public engine::Component {
public:
    static constexpr int kRewardDiamonds = 50;
    static constexpr float kCloseAfterFailure = 1.5f;  // seconds from a failed load to closing

    engine::Ref<CurrencyManager> currencyManager;      // the scene's wallet
    engine::Ref<engine::Object> rewardUi;              // the reward notice; its own button hides it
    engine::Ref<engine::Object> panelPopupKonfirmasi;  // the confirmation popup
    engine::Ref<engine::Label> textDeskripsiPopup;
    engine::Ref<engine::Button> tombolKonfirmasiYa;
    engine::Ref<engine::Label> textTombolYa;
    std::shared_ptr<engine::RewardedAd> rewardedAdDiamond;  // the ad being shown
    engine::Ref<engine::Button> tombolMenuDiamond;          // the menu button that opens the popup
    engine::Ref<engine::Label> textTimerDiamond;            // the countdown
    float cooldownMinutesDiamond = 5.0f;                    // minutes after a reward
    std::string cooldownKeyDiamond = "NextDiamondAdsTime";
    bool sedangLoadingIklan = false;  // an ad is loading
    std::string adUnitId = engine::RewardedAds::kTestRewardedAdUnitId;

    // Buttons.
    void BukaPopupDiamond();
    void KlikYaDiPopup();
    void TutupPopup();

    void RequestDanTontonDiamond();
    // True when the time stored under `key` is absent, empty, unreadable or reached.
    bool CheckCooldown(const std::string& key);
    void StartCooldown(const std::string& key, float minutes);
    void UpdateTimerUI(engine::Label* textTarget, const std::string& key, bool cooldownOver);

    // "AdsManager.BukaPopupDiamond", "AdsManager.KlikYaDiPopup", "AdsManager.TutupPopup".
    static void RegisterActions();

private:
    std::optional<LocalDateTime> StoredTime(const std::string& key);
    void KeepCooldownInReach();
    void OnAdLoaded(std::shared_ptr<engine::RewardedAd> ad,
                    const std::optional<std::string>& error);
    void OnRewardEarned(int ad);
    void OnAdClosed(int ad);
    void ReleaseAd();

    bool rewardPaid = false;       // the shown ad has paid
    int adSerial = 0;              // counts the ads shown; callbacks of older ones are ignored
    std::string reportedBadValue;  // an unreadable stored time, logged once

    // Lifecycle
    void OnStart() override;
    void OnFrame(const engine::FrameTime& t) override;
};

}  // namespace game
