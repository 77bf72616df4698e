#pragma once
// Inside the tween runner: one tween or sequence with its settings, its
// value functions and its progress. Game code uses TweenHandle, TweenSequence
// and Tweens; this header is for those three.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

struct TweenCore {
    uint64_t id = 0;
    // Settings.
    float duration = 0.0f;          // one loop, seconds (a sequence: its content's length)
    float delay = 0.0f;             // seconds before the first loop
    Ease ease = Ease::OutQuad;
    float overshoot = kBackOvershoot;
    float period = 0.0f;
    int loops = 1;                  // -1 endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;          // runs on unscaled time
    bool hasTarget = false;
    HandleId target;                // killed with it; kill-by-target key
    // Values: `capture` reads the start values when the tween first runs,
    // `apply` writes the value at eased progress e (raw progress t).
    std::function<void()> capture;
    std::function<void(float e, float t)> apply;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    // Sequences.
    bool isSequence = false;
    struct Child {
        std::unique_ptr<TweenCore> tween;
        float at = 0.0f;            // start within the sequence, seconds
        float lastLocal = -1.0f;    // local time last applied since the last rewind; -1 none
        bool completed = false;
    };
    struct Callback {
        float at = 0.0f;
        int order = 0;
        std::function<void()> fn;
        bool fired = false;
    };
    std::vector<Child> children;
    std::vector<Callback> callbacks;
    float lastAppendAt = 0.0f;      // where Join places a tween

    // Progress.
    float delayLeft = 0.0f;
    float position = 0.0f;          // within the current loop
    int completedLoops = 0;
    bool started = false;
    bool captured = false;
    bool complete = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;            // owned by a sequence

    float Total() const;            // delay + all loops (endless counts once)
};

TweenCore* FindTween(uint64_t id);  // live (not killed, not complete) tweens, nested ones too
void KillTween(TweenCore& core, bool complete);
bool NestTween(TweenCore& sequence, uint64_t childId, float at);  // false (logged) when it cannot

}  // namespace detail
}  // namespace engine
