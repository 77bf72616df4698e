/*
 * Passes control between nested coroutine frames and the scheduler. Awaiting a child lends it the
 * parent's entry, so a wait at any depth is recorded on the one entry that the scheduler resumes.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = std::exchange(o.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    // Returning a handle resumes the waiting parent directly; a root has no parent, so the no-op
    // handle gives control back to whoever called resume.
    auto next = h.promise().continuation;
    if (next) return next;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine stopped on an error: {}", e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown error");
    }
    // The flag belongs to the whole entry, so Resume finishes it even when a nested frame threw.
    if (entry) entry->stopRequested = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    child.promise().entry = parent.promise().entry;
    child.promise().continuation = parent;
    return child;
}

namespace detail {
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until) {
    RoutineEntry* entry = h.promise().entry;
    if (!entry || !entry->scheduler) {
        Log::Error("A routine waited without being started by a component");
        return;
    }
    entry->scheduler->SetWait(*entry, h, kind, seconds, std::move(until));
}
}  // namespace detail

}  // namespace engine
