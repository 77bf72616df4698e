/*
 * Lays out a timeline by giving children and callbacks a start time in seconds and growing the
 * sequence's duration to fit. Each call first asks Editable; tweens are then moved in by
 * NestTween. Two cursors steer placement: duration is where Append goes, lastAppendAt is where
 * Join goes.
 */
#include "engine/ui/tween/TweenSequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool Editable(detail::TweenCore* seq) {
    if (!seq || !seq->isSequence) return false;
    if (seq->started || seq->position > 0.0f) {
        Log::Warning("A tween sequence cannot be changed once it has started");
        return false;
    }
    return true;
}
}  // namespace

TweenSequence& TweenSequence::Append(TweenHandle tween) {
    auto* seq = Core();
    if (!Editable(seq)) return *this;
    // Read before NestTween, which raises duration. With 2 seconds so far and a 1 second tween, at
    // is 2, duration becomes 3, and a Join then lands at 2.
    const float at = seq->duration;
    if (detail::NestTween(*seq, tween.id(), at)) seq->lastAppendAt = at;
    return *this;
}

TweenSequence& TweenSequence::Join(TweenHandle tween) {
    auto* seq = Core();
    if (!Editable(seq)) return *this;
    detail::NestTween(*seq, tween.id(), seq->lastAppendAt);
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, TweenHandle tween) {
    auto* seq = Core();
    if (!Editable(seq)) return *this;
    detail::NestTween(*seq, tween.id(), std::max(0.0f, at));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    auto* seq = Core();
    if (!Editable(seq)) return *this;
    // A Join after this starts together with the interval, not after it.
    seq->lastAppendAt = seq->duration;
    seq->duration += std::max(0.0f, seconds);
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    auto* seq = Core();
    if (!Editable(seq)) return *this;
    const float d = std::max(0.0f, seconds);
    for (auto& c : seq->children) c.at += d;
    for (auto& c : seq->callbacks) c.at += d;
    seq->lastAppendAt += d;
    seq->duration += d;
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> fn) {
    auto* seq = Core();
    if (!Editable(seq)) return *this;
    return InsertCallback(seq->duration, std::move(fn));
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> fn) {
    auto* seq = Core();
    if (!Editable(seq)) return *this;
    detail::TweenCore::Callback cb;
    cb.at = std::max(0.0f, at);
    // Callbacks at the same time run in the order they were added.
    cb.order = static_cast<int>(seq->callbacks.size());
    cb.fn = std::move(fn);
    // Stretches the timeline, so a callback past the last tween is still reached.
    seq->duration = std::max(seq->duration, cb.at);
    seq->callbacks.push_back(std::move(cb));
    return *this;
}

}  // namespace engine
