/*
 * Keeps named calls in one list and runs the due ones in the order they were added. Cancelling
 * only marks an entry; RunDue erases marked entries after its loop, so indices stay valid while a
 * callback adds or cancels calls.
 */
#include "engine/core/DelayedCalls.h"

#include <algorithm>

namespace engine {
namespace {
// Lets a call run when the summed frame time falls just short: at 0.4999995 s a call due at 0.5 s
// runs now, not a frame later.
constexpr double kTimeSlack = 1e-6;
}

void DelayedCalls::Add(HandleId owner, std::string_view name, double delay, double repeatRate,
                       std::function<void()> fn) {
    if (!fn) return;
    Call c;
    c.owner = owner;
    c.name = std::string(name);
    c.due = clock->now().time + std::max(0.0, delay);
    c.repeatRate = std::max(0.0, repeatRate);
    c.addedFrame = clock->frame().frameCount;
    c.fn = std::move(fn);
    calls.push_back(std::move(c));
}

void DelayedCalls::Cancel(HandleId owner, std::string_view name) {
    for (Call& c : calls) {
        if (c.owner == owner && c.name == name) c.cancelled = true;
    }
}

void DelayedCalls::CancelAll(HandleId owner) {
    for (Call& c : calls) {
        if (c.owner == owner) c.cancelled = true;
    }
}

bool DelayedCalls::IsPending(HandleId owner, std::string_view name) const {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == owner && c.name == name;
    });
}

size_t DelayedCalls::PendingCount() const {
    return static_cast<size_t>(
        std::count_if(calls.begin(), calls.end(), [](const Call& c) { return !c.cancelled; }));
}

void DelayedCalls::RunDue() {
    // A callback that reaches RunDue again returns here; a nested pass would erase entries under
    // the outer loop.
    if (running) return;
    running = true;
    const FrameTime& t = clock->frame();
    size_t count = calls.size();
    for (size_t i = 0; i < count; ++i) {
        // Even a call with zero delay waits for a frame after the one that added it.
        if (calls[i].cancelled || calls[i].addedFrame >= t.frameCount) continue;
        if (t.time + kTimeSlack < calls[i].due) continue;
        if (!Handled::Lookup(calls[i].owner)) {
            calls[i].cancelled = true;
            continue;
        }
        if (calls[i].repeatRate > 0.0) {
            // Counting from the old due time avoids drift: due at 1.0, rate 0.5, run at 1.01, next
            // due at 1.5.
            calls[i].due += calls[i].repeatRate;
        } else {
            calls[i].cancelled = true;
        }
        // The call may add calls: copy the function out before the vector moves.
        std::function<void()> fn = calls[i].fn;
        fn();
    }
    std::erase_if(calls, [](const Call& c) { return c.cancelled; });
    running = false;
}

}  // namespace engine
