#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween:
// Append puts a tween after everything so far, Join starts it with the last
// appended one, Insert at a time; intervals wait; callbacks run when the
// timeline passes their time (in time order, after the tweens before them
// have been brought there). Set a tween up before adding it: it then
// belongs to the sequence and cannot be killed on its own. Loops of a
// sequence replay the whole timeline (Restart rewinds every tween to its
// start values first). Build it in the frame it is made, before it runs.
#include <functional>

#include "engine/ui/tween/TweenHandle.h"

namespace engine {

class TweenSequence : public TweenHandle {
public:
    TweenSequence() = default;
    explicit TweenSequence(uint64_t id) : TweenHandle(id) {}

    TweenSequence& Append(TweenHandle tween);
    TweenSequence& Join(TweenHandle tween);
    TweenSequence& Insert(float at, TweenHandle tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& PrependInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> fn);
    TweenSequence& InsertCallback(float at, std::function<void()> fn);
};

}  // namespace engine
