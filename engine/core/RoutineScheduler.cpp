/*
 * Keeps one heap-allocated entry per started routine and takes it through resume, wait and finish.
 * A resumed body runs until an awaiter calls SetWait, which stores the innermost frame and its
 * condition; a later pass tests that condition and resumes there. Finishing destroys the coroutine
 * but leaves the entry in the list until no pass is walking it, so indices and references used
 * during a pass stay valid.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr double kTimeSlack = 1e-6;  // float sums of frame times may fall just short
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries) {
        // Destroying the root is enough: a nested Routine lives inside its parent's frame and is
        // destroyed with it.
        if (!e->finished && e->root) e->root.destroy();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId++;
    entry->owner = owner.GetHandleId();
    entry->scheduler = this;
    entry->root = root;
    entry->resumeAt = root;
    // The entry is linked, listed and counted before Resume, because the body may already wait or
    // stop routines during its first run.
    root.promise().entry = entry.get();
    RoutineEntry& e = *entry;
    entries.push_back(std::move(entry));
    byId[e.id] = &e;
    perOwner[e.owner.index] += 1;
    RoutineHandle handle{e.id};
    Resume(e);  // runs to the first wait
    return handle;
}

void RoutineScheduler::SetWait(RoutineEntry& e, std::coroutine_handle<> at, WaitKind kind,
                               double seconds, std::function<bool()> until) {
    const FrameTime& now = clock->now();
    e.resumeAt = at;
    e.kind = kind;
    e.waitFrame = clock->frame().frameCount;
    e.until = std::move(until);
    if (kind == WaitKind::Seconds) e.target = now.time + seconds;
    if (kind == WaitKind::RealtimeSeconds) e.target = now.unscaledTime + seconds;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    e.kind = WaitKind::None;
    e.running = true;
    e.resumeAt.resume();
    e.running = false;
    // The body has suspended or ended by now, so its frame can be destroyed; a stop asked for
    // while it ran was only flagged.
    if (e.root.done() || e.stopRequested) Finish(e);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.finished) return;
    e.finished = true;
    e.until = nullptr;
    if (e.root) e.root.destroy();
    e.root = {};
    byId.erase(e.id);
    auto it = perOwner.find(e.owner.index);
    if (it != perOwner.end() && --it->second <= 0) perOwner.erase(it);
    needsCompaction = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    auto it = byId.find(handle.id);
    if (it == byId.end()) return;
    RoutineEntry& e = *it->second;
    if (e.running) {
        e.stopRequested = true;  // ends when it next suspends
    } else {
        Finish(e);
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    HandleId id = owner.GetHandleId();
    // A quick exit for owners without routines. The count is per slot index, so the loop still
    // compares the full id.
    if (perOwner.find(id.index) == perOwner.end()) return;
    for (auto& e : entries) {
        if (e->finished || !(e->owner == id)) continue;
        if (e->running) {
            e->stopRequested = true;
        } else {
            Finish(*e);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    auto it = byId.find(handle.id);
    return it != byId.end() && !it->second->stopRequested;
}

bool RoutineScheduler::Ready(const RoutineEntry& e, int64_t frame, double time,
                             double realTime) const {
    // A wait begun in frame 10 is first tested in frame 11.
    if (e.finished || e.running || frame <= e.waitFrame) return false;
    switch (e.kind) {
        case WaitKind::Frame: return true;
        // With a target of 2.0, a time of 1.9999995 plus the slack gives 2.0000005, so the wait
        // ends now and not a frame late.
        case WaitKind::Seconds: return time + kTimeSlack >= e.target;
        case WaitKind::RealtimeSeconds: return realTime + kTimeSlack >= e.target;
        case WaitKind::Until: return !e.until || e.until();
        default: return false;
    }
}

void RoutineScheduler::ResumeFrameWaits() {
    const FrameTime& t = clock->frame();
    ++passDepth;
    size_t count = entries.size();  // routines started during the pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *entries[i];
        if (!Ready(e, t.frameCount, t.time, t.unscaledTime)) continue;
        if (!Handled::Lookup(e.owner)) {
            Finish(e);
            continue;
        }
        Resume(e);
    }
    --passDepth;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    ++passDepth;
    size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *entries[i];
        // There is no frame check, so a wait begun earlier in this frame ends here. A routine that
        // waits for the end of frame again is already behind the index and resumes in the next
        // pass.
        if (e.finished || e.running || e.kind != WaitKind::EndOfFrame) continue;
        if (!Handled::Lookup(e.owner)) {
            Finish(e);
            continue;
        }
        Resume(e);
    }
    --passDepth;
    Compact();
}

void RoutineScheduler::Compact() {
    // A pass begun inside another one must not shift entries under the outer loop; only the
    // outermost pass removes them.
    if (passDepth > 0 || !needsCompaction) return;
    // Entries still running (a routine that stopped itself mid-resume) stay.
    std::erase_if(entries, [](const std::unique_ptr<RoutineEntry>& e) {
        return e->finished && !e->running;
    });
    needsCompaction = false;
}

}  // namespace engine
