#pragma once
// A running tween, by id: set it up (ease, delay, loops, time source,
// callbacks) right after making it, check on it, or kill it. A handle of a
// tween that has finished or been killed reads as inactive and every call
// on it does nothing, so keeping handles is always safe.
#include <cstdint>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/ui/tween/Ease.h"
#include "engine/ui/tween/TweenCore.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : tweenId(id) {}

    uint64_t id() const { return tweenId; }
    bool IsActive() const;
    bool IsPlaying() const;   // active and not paused
    float Duration() const;   // one loop, seconds; 0 when inactive
    float Elapsed() const;    // seconds into the current loop
    int CompletedLoops() const;

    TweenHandle& SetEase(Ease ease);
    // Back: overshoot (1.70158 standard); elastic: amplitude and period.
    TweenHandle& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    TweenHandle& SetDelay(float seconds);
    // loops: how many times it plays, -1 endless. Restart jumps back to the
    // start values each loop; Yoyo plays forwards, then backwards.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled (real) time, also while the game is slowed or paused.
    TweenHandle& SetUpdate(bool unscaledTime);
    // The thing Tweens::Kill(target) finds it by; the tween dies with it.
    TweenHandle& SetTarget(const Handled* target);
    TweenHandle& OnStart(std::function<void()> fn);        // when its delay is over
    TweenHandle& OnUpdate(std::function<void()> fn);       // after every step
    TweenHandle& OnStepComplete(std::function<void()> fn); // after every loop
    TweenHandle& OnComplete(std::function<void()> fn);     // after the last loop, or Kill(true)
    TweenHandle& Pause();
    TweenHandle& Play();

    // Stops it; complete = true first jumps it to its end and runs OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

protected:
    detail::TweenCore* Core() const { return detail::FindTween(tweenId); }
    uint64_t tweenId = 0;
};

}  // namespace engine
