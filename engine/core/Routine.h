#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace velmo {

struct RoutineEntry;

// A resumable routine: a C++20 coroutine returning Routine and awaiting Seconds, RealSeconds, NextFrame,
// EndOfFrame or Until. Started through Component::StartRoutine, which owns it.
class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The scheduler destroys finished frames itself.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Weak handle: stopping or querying a finished routine does nothing.
struct RoutineHandle {
    uint64_t id = 0;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
};

enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

namespace detail {
void SetRoutineWait(Routine::Handle h, RoutineWait kind, double seconds, std::function<bool()> predicate);

template <RoutineWait Kind> struct RoutineAwaiter {
    double seconds = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { SetRoutineWait(h, Kind, seconds, std::move(predicate)); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Scaled seconds: stands still at time scale 0.
inline detail::RoutineAwaiter<RoutineWait::Seconds> Seconds(double s) {
    return {s, {}};
}
inline detail::RoutineAwaiter<RoutineWait::RealSeconds> RealSeconds(double s) {
    return {s, {}};
}
// Resumes in the next frame, whatever the time scale.
inline detail::RoutineAwaiter<RoutineWait::NextFrame> NextFrame() {
    return {};
}
// Resumes after this frame is rendered.
inline detail::RoutineAwaiter<RoutineWait::EndOfFrame> EndOfFrame() {
    return {};
}
// Checked once a frame from the next frame on.
inline detail::RoutineAwaiter<RoutineWait::Until> Until(std::function<bool()> predicate) {
    return {0, std::move(predicate)};
}

} // namespace velmo
