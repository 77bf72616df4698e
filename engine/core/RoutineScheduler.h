#pragma once
// Runs the world's routines: starts them, keeps what each one waits for,
// resumes the ready ones once per frame after the per-frame callbacks (and
// the end-of-frame waits after the late callbacks), and stops them by
// handle, by owner, or when their owner goes away.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

struct RoutineEntry {
    uint64_t id = 0;
    HandleId owner;                       // the component that started it
    class RoutineScheduler* scheduler = nullptr;
    Routine::Handle root;                 // outermost coroutine frame
    std::coroutine_handle<> resumeAt;     // innermost frame, the one waiting
    WaitKind kind = WaitKind::None;
    double target = 0.0;                  // time at which a timed wait ends
    int64_t waitFrame = 0;                // frame in which the wait began
    std::function<bool()> until;
    bool running = false;                 // inside resume right now
    bool stopRequested = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : clock(&clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    void ResumeFrameWaits();     // after the per-frame callbacks
    void ResumeEndOfFrameWaits();
    size_t LiveCount() const { return byId.size(); }

    // For the awaiters.
    void SetWait(RoutineEntry& entry, std::coroutine_handle<> at, WaitKind kind, double seconds,
                 std::function<bool()> until);

private:
    void Resume(RoutineEntry& entry);
    void Finish(RoutineEntry& entry);
    void Compact();
    bool Ready(const RoutineEntry& e, int64_t frame, double time, double realTime) const;

    const Clock* clock;
    std::vector<std::unique_ptr<RoutineEntry>> entries;  // start order
    std::unordered_map<uint64_t, RoutineEntry*> byId;
    std::unordered_map<uint32_t, int> perOwner;          // live routines per owner slot
    uint64_t nextId = 1;
    int passDepth = 0;
    bool needsCompaction = false;
};

}  // namespace engine
