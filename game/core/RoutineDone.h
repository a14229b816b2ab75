#pragma once
#include "engine/core/Routine.h"

namespace velmo {

// co_await WaitForRoutine(handle): goes on at once when the routine has already ended, else in the frame
// phase after it ends (the way one routine waits for another it started).
struct RoutineDoneAwaiter {
    RoutineHandle handle;
    detail::RoutineAwaiter<RoutineWait::Until> wait;
    bool await_ready() const { return !handle.IsRunning(); }
    void await_suspend(Routine::Handle h) { wait.await_suspend(h); }
    void await_resume() const noexcept {}
};

inline RoutineDoneAwaiter WaitForRoutine(RoutineHandle handle) {
    return RoutineDoneAwaiter{handle, Until([handle] { return !handle.IsRunning(); })};
}

} // namespace velmo
