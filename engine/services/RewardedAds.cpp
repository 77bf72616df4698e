/*
 * Simulates rewarded ads in two ways behind one replaceable global provider. The desktop provider
 * keeps countdowns for loads and for the playing ad; Poll advances them, gathers the callbacks
 * that fall due and runs them last, while Show and Skip merely change state or queue work. The
 * test provider has no clock: loads queue up until a test answers them, and callbacks run inside
 * the test's own call.
 */
#include "engine/services/RewardedAds.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
std::unique_ptr<RewardedAds>& Slot() {
    static std::unique_ptr<RewardedAds> current = std::make_unique<DesktopRewardedAds>();
    return current;
}
}  // namespace

RewardedAds& RewardedAds::Current() { return *Slot(); }

// Replacing destroys the old provider, so a reference from an earlier Current() must not be kept
// across this call.
void RewardedAds::Install(std::unique_ptr<RewardedAds> ads) {
    Slot() = ads ? std::move(ads) : std::make_unique<DesktopRewardedAds>();
}

// ---- Desktop stand-in --------------------------------------------------

class DesktopRewardedAds::Ad : public RewardedAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(DesktopRewardedAds& owner, std::weak_ptr<bool> ownerAlive)
        : owner(&owner), alive(std::move(ownerAlive)) {}

    void Show(EarnedCallback onEarned, ClosedCallback onClosed) override {
        // An ad plays at most once, and the expired test comes before owner is touched because the
        // ad may outlive its provider.
        if (isDestroyed || shown || alive.expired()) return;
        shown = true;
        earned = std::move(onEarned);
        closed = std::move(onClosed);
        owner->playing = shared_from_this();
        owner->playLeft = owner->videoSeconds;
    }
    void Destroy() override {
        isDestroyed = true;
        earned = nullptr;
        closed = nullptr;
    }
    bool destroyed() const override { return isDestroyed; }

    DesktopRewardedAds* owner;  // valid while `alive` is
    std::weak_ptr<bool> alive;
    EarnedCallback earned;
    ClosedCallback closed;
    bool shown = false;
    bool isDestroyed = false;
};

void DesktopRewardedAds::Initialize(std::function<void()> onDone) {
    if (onDone) ready.push_back(std::move(onDone));
}

void DesktopRewardedAds::Load(const std::string&, const AdRequest&, LoadCallback onLoaded) {
    loads.push_back({loadSeconds, std::move(onLoaded)});
}

void DesktopRewardedAds::Poll(float unscaledSeconds) {
    const float dt = std::max(0.0f, unscaledSeconds);
    // Collect what falls due, then run it: a callback may start a new load or show an ad.
    std::vector<std::function<void()>> due;
    // Swapping empties ready before callbacks run, so whatever they queue waits for the next Poll.
    due.swap(ready);
    for (auto it = loads.begin(); it != loads.end();) {
        // With loadSeconds 1.0 and frames of 0.4 the remainder goes 0.6, 0.2, -0.2, so the third
        // Poll delivers the ad.
        it->secondsLeft -= dt;
        if (it->secondsLeft <= 0.0f) {
            auto ad = std::make_shared<Ad>(*this, alive);
            due.push_back([cb = std::move(it->callback), ad]() mutable {
                if (cb) cb(ad, std::nullopt);
            });
            it = loads.erase(it);
        } else {
            ++it;
        }
    }
    // An ad destroyed on screen leaves here with neither callback run.
    if (playing && playing->isDestroyed) playing.reset();
    if (playing) {
        playLeft -= dt;
        if (playLeft <= 0.0f) {
            std::shared_ptr<Ad> ad = std::move(playing);
            playing.reset();
            // The captured pointer keeps the ad alive until its callbacks have run, though playing
            // has already let go.
            due.push_back([ad] {
                if (!ad->isDestroyed && ad->earned) {
                    AdReward reward;
                    ad->earned(reward);
                }
                if (!ad->isDestroyed && ad->closed) ad->closed();
            });
        }
    }
    // Runs last, when loads is no longer being iterated, so callbacks can add to it; an ad shown
    // here loses no time until the next Poll.
    for (auto& fn : due) fn();
}

AdPlayback DesktopRewardedAds::Playback() const {
    AdPlayback p;
    if (!playing || playing->isDestroyed) return p;
    p.showing = true;
    p.duration = videoSeconds;
    p.secondsLeft = std::max(0.0f, playLeft);
    p.skippable = true;
    return p;
}

void DesktopRewardedAds::Skip() {
    if (!playing) return;
    std::shared_ptr<Ad> ad = std::move(playing);
    playing.reset();
    // Closing waits for the next Poll, yet playing is already empty, so Playback reports nothing
    // at once and a second Skip has no effect.
    ready.push_back([ad] {
        if (!ad->isDestroyed && ad->closed) ad->closed();
    });
}

// ---- Fake for tests ----------------------------------------------------

void FakeRewardedAds::Ad::Show(EarnedCallback onEarned, ClosedCallback onClosed) {
    ++showCount;
    earned = std::move(onEarned);
    closed = std::move(onClosed);
}

void FakeRewardedAds::Initialize(std::function<void()> onDone) {
    ++initializeCount;
    if (onDone) onDone();
}

void FakeRewardedAds::Load(const std::string& adUnitId, const AdRequest&, LoadCallback onLoaded) {
    requestedUnits.push_back(adUnitId);
    pendingLoads.push_back(std::move(onLoaded));
}

bool FakeRewardedAds::Answer(std::shared_ptr<Ad> ad, const std::optional<std::string>& error) {
    if (pendingLoads.empty()) return false;
    // Taken off the queue before it runs, so a callback that calls Load again appends behind the
    // remaining loads.
    LoadCallback cb = std::move(pendingLoads.front());
    pendingLoads.erase(pendingLoads.begin());
    // A failed load leaves the previous ad as lastAd.
    if (ad) lastAd = ad;
    if (cb) cb(ad, error);
    return true;
}

bool FakeRewardedAds::FillLoad() { return Answer(std::make_shared<Ad>(), std::nullopt); }
bool FakeRewardedAds::FailLoad(const std::string& error) { return Answer(nullptr, error); }
bool FakeRewardedAds::AnswerLoadWithNothing() { return Answer(nullptr, std::nullopt); }

bool FakeRewardedAds::EarnReward() {
    if (!lastAd || lastAd->showCount == 0 || lastAd->isDestroyed) return false;
    std::shared_ptr<Ad> ad = lastAd;
    if (ad->earned) ad->earned(AdReward{});
    // Destroy only sets the flag in this class and leaves closed in place, so the flag is checked
    // again after the reward callback.
    if (!ad->isDestroyed && ad->closed) ad->closed();
    return true;
}

bool FakeRewardedAds::CloseAd() {
    if (!lastAd || lastAd->showCount == 0 || lastAd->isDestroyed) return false;
    std::shared_ptr<Ad> ad = lastAd;
    if (ad->closed) ad->closed();
    return true;
}

}  // namespace engine
