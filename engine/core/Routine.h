#pragma once
// Timed routines: C++20 coroutines that a component owns and the world
// resumes once per frame. A member function returning Routine may await
//   co_await WaitSeconds{0.5f};          // game (scaled) time
//   co_await WaitRealtimeSeconds{0.5f};  // unscaled time
//   co_await WaitFrame{};                // the next frame
//   co_await WaitEndOfFrame{};           // after the late callbacks of this frame
//   co_await WaitUntil{[&] { return done; }};
//   co_await OtherRoutine();             // runs it to completion first
// Starting runs the body synchronously up to its first wait. A wait that
// began in a frame never ends in that same frame (except WaitEndOfFrame).
// WaitSeconds{n} resumes on the first frame whose game time is at least n
// seconds after the wait began (with 1e-6 s of slack for float sums), so
// 0.03 s at 120 fps is 4 frames. A routine dies with its component, when
// the component's object is switched off, or when stopped by handle.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct RoutineEntry;

enum class WaitKind : uint8_t { None, Seconds, RealtimeSeconds, Frame, EndOfFrame, Until };

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;             // the running routine this frame belongs to
        std::coroutine_handle<> continuation;      // parent awaiting this one, if nested

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine from another routine runs it inside the parent.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle}; }

private:
    Handle handle;
};

// Identifies a started routine. Empty (id 0) when the routine could not start.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
// Records what the routine being resumed waits for next.
void SetWait(Routine::Handle h, WaitKind kind, double seconds, std::function<bool()> until);
}  // namespace detail

struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Seconds, seconds, {}); }
    void await_resume() const noexcept {}
};

struct WaitRealtimeSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h, WaitKind::RealtimeSeconds, seconds, {});
    }
    void await_resume() const noexcept {}
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h, WaitKind::Frame, 0.0, {}); }
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h, WaitKind::EndOfFrame, 0.0, {});
    }
    void await_resume() const noexcept {}
};

// Checked once per frame in the routine phase, first in the frame after the
// wait began.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        detail::SetWait(h, WaitKind::Until, 0.0, condition);
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
