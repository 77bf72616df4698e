#pragma once
// Rewarded video ads: initialise the provider, load an ad for an ad unit,
// show it, learn whether the viewer earned the reward, destroy it. A
// provider may finish its work at any time; it hands every callback over
// only from Poll, which the game calls once a frame on the frame loop, so
// callbacks never run on another thread or in the middle of a frame.
// Current() is the one in use; until the front end installs another, the
// desktop stand-in serves: it "loads" for a moment and plays a pretend
// video for a few seconds of real time, which the player may skip.
// FakeRewardedAds lets tests decide every outcome.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What an ad request carries; the game sends the default one.
struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdReward {
    std::string type = "Reward";  // the provider's name for the reward
    int amount = 1;
};

// What a provider shows while an ad plays, for the game to draw.
struct AdPlayback {
    bool showing = false;
    float secondsLeft = 0.0f;  // until the reward is earned
    float duration = 0.0f;     // seconds of the whole video
    bool skippable = false;    // Skip closes it without the reward
};

// A loaded ad. Show it once; after the viewer earned the reward onEarned
// runs, and when the ad's screen is gone onClosed runs (also after a skip,
// without onEarned). Destroy releases it; callbacks stop then.
class RewardedAd {
public:
    using EarnedCallback = std::function<void(const AdReward&)>;
    using ClosedCallback = std::function<void()>;
    virtual ~RewardedAd() = default;
    virtual void Show(EarnedCallback onEarned, ClosedCallback onClosed) = 0;
    virtual void Destroy() = 0;
    virtual bool destroyed() const = 0;
};

class RewardedAds {
public:
    // The provider's own test unit for rewarded video: always fills, pays nothing real.
    static constexpr const char* kTestRewardedAdUnitId = "ca-app-pub-3940256099942544/5224354917";

    // ad is null when nothing loaded; error, when set, says why.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad,
                                            const std::optional<std::string>& error)>;

    virtual ~RewardedAds() = default;
    virtual void Initialize(std::function<void()> onDone) = 0;
    virtual void Load(const std::string& adUnitId, const AdRequest& request,
                      LoadCallback onLoaded) = 0;
    // Advances the provider by one frame of real time and runs its due callbacks.
    virtual void Poll(float unscaledSeconds) = 0;
    // The ad on screen, if any.
    virtual AdPlayback Playback() const { return {}; }
    // Closes the ad on screen without its reward (when it can be skipped).
    virtual void Skip() {}

    static RewardedAds& Current();
    // Takes over `ads` (null puts the desktop stand-in back).
    static void Install(std::unique_ptr<RewardedAds> ads);
};

// The desktop stand-in: a load takes loadSeconds and always fills; the
// video plays for videoSeconds, then the reward is earned and the ad
// closes. Skip ends it early without the reward. Counts real time only.
class DesktopRewardedAds : public RewardedAds {
public:
    float loadSeconds = 1.0f;   // seconds of real time a load takes
    float videoSeconds = 5.0f;  // seconds of real time the video plays

    void Initialize(std::function<void()> onDone) override;
    void Load(const std::string& adUnitId, const AdRequest& request,
              LoadCallback onLoaded) override;
    void Poll(float unscaledSeconds) override;
    AdPlayback Playback() const override;
    void Skip() override;

    class Ad;

private:
    struct PendingLoad {
        float secondsLeft = 0.0f;
        LoadCallback callback;
    };
    std::vector<std::function<void()>> ready;  // callbacks for the next Poll
    std::vector<PendingLoad> loads;
    std::shared_ptr<Ad> playing;  // the ad on screen
    float playLeft = 0.0f;
    // Ads outliving the provider test it.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    friend class Ad;
};

// For tests: every load waits until the test answers it, and every shown
// ad until the test earns or closes it. The calls below run the callbacks
// at once (tests call them between frames, on the frame loop).
class FakeRewardedAds : public RewardedAds {
public:
    class Ad : public RewardedAd {
    public:
        void Show(EarnedCallback onEarned, ClosedCallback onClosed) override;
        void Destroy() override { isDestroyed = true; }
        bool destroyed() const override { return isDestroyed; }

        int showCount = 0;
        EarnedCallback earned;
        ClosedCallback closed;
        bool isDestroyed = false;
    };

    int initializeCount = 0;
    std::vector<std::string> requestedUnits;  // ad unit ids, one per load
    std::vector<LoadCallback> pendingLoads;   // oldest first
    std::shared_ptr<Ad> lastAd;               // the last ad a load handed out

    void Initialize(std::function<void()> onDone) override;
    void Load(const std::string& adUnitId, const AdRequest& request,
              LoadCallback onLoaded) override;
    void Poll(float) override {}

    // Answers the oldest pending load. False when none is pending.
    bool FillLoad();
    bool FailLoad(const std::string& error);
    bool AnswerLoadWithNothing();  // no ad and no error
    // The shown ad's viewer earns the reward (the ad then closes), or closes it early.
    bool EarnReward();
    bool CloseAd();

private:
    bool Answer(std::shared_ptr<Ad> ad, const std::optional<std::string>& error);
};

}  // namespace engine
