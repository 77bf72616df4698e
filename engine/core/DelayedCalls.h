#pragma once
// Calls by name after a delay of game time, optionally repeating, owned by
// a component: the world runs the due ones after the routines each frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Time.h"

namespace engine {

class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : clock(&clock) {}

    void Add(HandleId owner, std::string_view name, double delay, double repeatRate,
             std::function<void()> fn);
    void Cancel(HandleId owner, std::string_view name);
    void CancelAll(HandleId owner);
    bool IsPending(HandleId owner, std::string_view name) const;
    void RunDue();
    size_t PendingCount() const;

private:
    struct Call {
        HandleId owner;
        std::string name;
        double due = 0.0;         // game time at which it runs
        double repeatRate = 0.0;  // seconds between runs; 0 runs once
        int64_t addedFrame = 0;
        std::function<void()> fn;
        bool cancelled = false;
    };
    const Clock* clock;
    std::vector<Call> calls;
    bool running = false;
};

}  // namespace engine
