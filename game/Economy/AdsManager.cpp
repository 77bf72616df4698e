/*
 * Carries a rewarded video from click to payout and keeps the menu button in step with the stored
 * cooldown. A click passes through KlikYaDiPopup, Load, OnAdLoaded and Show, and ends in
 * OnRewardEarned or OnAdClosed. Two states keep a second request out: sedangLoadingIklan while an
 * ad loads, and a non-null rewardedAdDiamond while one is on screen. The cooldown itself lives
 * only in the preference store and is read back from there when needed.
 */
#include "game/Economy/AdsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/UiActions.h"

namespace game {
namespace {
constexpr const char* kDescription = "Watch a short video to get 50 Diamonds?";
constexpr const char* kSkippedDescription =
    "The video was closed before the end, so no diamonds this time.";
}  // namespace

void AdsManager::OnStart() {
    if (engine::Object* popup = panelPopupKonfirmasi.Get()) popup->SetActive(false);
    engine::RewardedAds::Current().Initialize([] {});
}

void AdsManager::OnFrame(const engine::FrameTime& t) {
    // Polling comes before the early return because load results arrive through it; skipped during
    // loading, the flag that causes the return might never be cleared.
    engine::RewardedAds::Current().Poll(t.unscaledDeltaTime);
    if (sedangLoadingIklan) return;
    // This must precede the check, so that the button and the countdown below already use the
    // corrected time.
    KeepCooldownInReach();
    const bool ready = CheckCooldown(cooldownKeyDiamond);
    if (engine::Button* b = tombolMenuDiamond.Get()) b->interactable = ready;
    UpdateTimerUI(textTimerDiamond.Get(), cooldownKeyDiamond, ready);
}

// An empty entry and an unreadable one both give nullopt, which CheckCooldown takes as open, so a
// damaged value cannot lock the player out.
std::optional<LocalDateTime> AdsManager::StoredTime(const std::string& key) {
    const std::string text = engine::PreferenceStore::Instance().GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::optional<LocalDateTime> when = LocalClock::Parse(text);
    // The frame callback reads this entry repeatedly, so the bad text is remembered and logged
    // once; a different bad text is logged again.
    if (!when && reportedBadValue != text) {
        reportedBadValue = text;
        engine::Log::Warning(
            "AdsManager: the next ad time under \"{}\" cannot be read; the ad is open now", key);
    }
    return when;
}

// A stored time further away than one cooldown can only come from a clock
// that was turned back: it is brought within one cooldown of now.
void AdsManager::KeepCooldownInReach() {
    const std::optional<LocalDateTime> next = StoredTime(cooldownKeyDiamond);
    if (!next) return;
    // With a 5-minute cooldown, a clock turned back from 12:00 to 11:00 leaves 12:05 stored while
    // the limit is 11:05:01, so the entry becomes 11:05. The extra second tolerates tiny backward
    // clock corrections, and the clamp keeps a negative setting from moving the limit into the
    // past.
    const LocalDateTime latest =
        LocalClock::Now().AddMinutes(std::max(0.0f, cooldownMinutesDiamond)).AddSeconds(1);
    if (*next > latest) {
        engine::Log::Warning(
            "AdsManager: the next ad time lay beyond one cooldown; it starts again from now");
        StartCooldown(cooldownKeyDiamond, cooldownMinutesDiamond);
    }
}

bool AdsManager::CheckCooldown(const std::string& key) {
    const std::optional<LocalDateTime> next = StoredTime(key);
    if (!next) return true;
    return LocalClock::Now() >= *next;
}

void AdsManager::StartCooldown(const std::string& key, float minutes) {
    engine::PreferenceStore& store = engine::PreferenceStore::Instance();
    store.SetString(key, LocalClock::Format(LocalClock::Now().AddMinutes(minutes)));
    if (!store.Save()) engine::Log::Error("AdsManager: the next ad time could not be saved yet");
}

void AdsManager::UpdateTimerUI(engine::Label* textTarget, const std::string& key,
                               bool cooldownOver) {
    if (!textTarget) return;
    if (cooldownOver) {
        textTarget->text.clear();
        return;
    }
    const std::optional<LocalDateTime> next = StoredTime(key);
    // With 272400 ms left this shows 04:32: 272400 / 60000 is 4, and 272 whole seconds leave 32.
    // Fractions are cut off, so the last second reads 00:00. The clock is read again after the
    // readiness check and may have passed the stored time by now; the clamps below turn the
    // negative remainder into zero.
    const int64_t leftMs = next ? next->milliseconds - LocalClock::Now().milliseconds : 0;
    // The minutes and seconds within the hour, as the countdown shows them.
    const int64_t minutes = std::max<int64_t>(0, (leftMs / 60000) % 60);
    const int64_t seconds = std::max<int64_t>(0, (leftMs / 1000) % 60);
    textTarget->text = engine::Format("{0:D2}:{1:D2}", minutes, seconds);
}

void AdsManager::BukaPopupDiamond() {
    // The button state dates from the last frame, so the cooldown is tested again here. The texts
    // and the Watch button are then reset, because a failed load or a skipped video leaves its own
    // message behind and a load leaves the button off.
    if (!CheckCooldown(cooldownKeyDiamond)) return;
    if (engine::Label* d = textDeskripsiPopup.Get()) d->text = kDescription;
    if (engine::Label* l = textTombolYa.Get()) l->text = "Watch";
    if (engine::Button* b = tombolKonfirmasiYa.Get()) b->interactable = true;
    if (engine::Object* popup = panelPopupKonfirmasi.Get()) popup->SetActive(true);
}

void AdsManager::KlikYaDiPopup() {
    if (sedangLoadingIklan || rewardedAdDiamond) return;
    // The popup only opens when an ad may be watched; a click that outlived that pays nothing.
    if (!CheckCooldown(cooldownKeyDiamond)) return;
    // Set before the request because OnAdLoaded clears it; set afterwards, a callback made from
    // inside Load would leave it on for good.
    sedangLoadingIklan = true;
    if (engine::Button* b = tombolKonfirmasiYa.Get()) b->interactable = false;
    if (engine::Label* l = textTombolYa.Get()) l->text = "Loading...";
    RequestDanTontonDiamond();
}

void AdsManager::TutupPopup() {
    // The popup stays up during a load so the result has somewhere to appear. A delayed close left
    // from an earlier failure is ignored then too.
    if (sedangLoadingIklan) return;
    if (engine::Object* popup = panelPopupKonfirmasi.Get()) popup->SetActive(false);
}

void AdsManager::RequestDanTontonDiamond() {
    engine::AdRequest request;
    // The load can outlast this menu, so the callback holds a Ref that yields null once the
    // component is gone, not a raw pointer.
    engine::Ref<AdsManager> self = this;
    engine::RewardedAds::Current().Load(
        adUnitId, request,
        [self](std::shared_ptr<engine::RewardedAd> ad, const std::optional<std::string>& error) {
            if (AdsManager* m = self.Get()) {
                m->OnAdLoaded(std::move(ad), error);
            } else if (ad) {
                ad->Destroy();  // the menu is gone: nobody is waiting for this ad
            }
        });
}

void AdsManager::OnAdLoaded(std::shared_ptr<engine::RewardedAd> ad,
                            const std::optional<std::string>& error) {
    // Cleared first on both paths, since TutupPopup does nothing while it is set and the delayed
    // close below would have no effect.
    sedangLoadingIklan = false;
    // An error counts as failure even when an ad came with it; that ad is destroyed without being
    // shown. The Watch button stays off until the popup is opened again.
    if (!ad || error) {
        engine::Log::Error("Gagal memuat iklan Diamond: {}", error.value_or(""));
        if (ad) ad->Destroy();
        if (engine::Label* l = textTombolYa.Get()) l->text = "Ad not available";
        Invoke("TutupPopup", kCloseAfterFailure, [this] { TutupPopup(); });
        return;
    }
    rewardedAdDiamond = std::move(ad);
    rewardPaid = false;
    engine::Ref<AdsManager> self = this;
    // The ad pointer, the paid flag and the serial are all set before Show, so a callback made at
    // once finds them ready. Each callback keeps its own serial: one from ad 1 arriving while ad 2
    // is up compares 1 with 2 and is dropped.
    const int shown = ++adSerial;
    rewardedAdDiamond->Show(
        [self, shown](const engine::AdReward&) {
            if (AdsManager* m = self.Get()) m->OnRewardEarned(shown);
        },
        [self, shown] {
            if (AdsManager* m = self.Get()) m->OnAdClosed(shown);
        });
}

void AdsManager::OnRewardEarned(int ad) {
    // Only the ad on screen pays, and only once.
    if (!rewardedAdDiamond || ad != adSerial || rewardPaid) return;
    // The wallet assigned to this component comes first; the scene's registered one is the
    // fallback.
    CurrencyManager* wallet =
        currencyManager.Get() ? currencyManager.Get() : CurrencyManager::Instance.Get();
    if (!wallet) {
        engine::Log::Error(
            "AdsManager: no wallet in the scene; the video's diamonds were not paid");
        ReleaseAd();
        return;
    }
    // Marked before the payment, so a repeated reward callback for this ad is turned away by the
    // test above.
    rewardPaid = true;
    wallet->AddDiamonds(kRewardDiamonds);
    if (engine::Object* notice = rewardUi.Get()) notice->SetActive(true);
    StartCooldown(cooldownKeyDiamond, cooldownMinutesDiamond);
    TutupPopup();
    // Releasing the ad last makes the close callback that follows find no ad and return, so a paid
    // video never gets the skipped message.
    ReleaseAd();
}

void AdsManager::OnAdClosed(int ad) {
    if (!rewardedAdDiamond || ad != adSerial) return;  // already paid and released, or a stale ad
    ReleaseAd();
    // Closed before the end: nothing paid, no cooldown; the popup says so and offers another go.
    if (engine::Label* d = textDeskripsiPopup.Get()) d->text = kSkippedDescription;
    if (engine::Label* l = textTombolYa.Get()) l->text = "Watch";
    if (engine::Button* b = tombolKonfirmasiYa.Get()) b->interactable = true;
}

void AdsManager::ReleaseAd() {
    // Does nothing when no ad is held; otherwise the ad is destroyed before the pointer to it is
    // dropped.
    if (rewardedAdDiamond) rewardedAdDiamond->Destroy();
    rewardedAdDiamond.reset();
}

void AdsManager::RegisterActions() {
    engine::UiActions::Register<AdsManager>("AdsManager.BukaPopupDiamond",
                                            &AdsManager::BukaPopupDiamond);
    engine::UiActions::Register<AdsManager>("AdsManager.KlikYaDiPopup", &AdsManager::KlikYaDiPopup);
    engine::UiActions::Register<AdsManager>("AdsManager.TutupPopup", &AdsManager::TutupPopup);
}

}  // namespace game
