#pragma once
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>

namespace velmo {

class Object;

// A weak handle to one tween, made by Tweens::To, Tweens::Move, ... Every call on a tween that has ended (or
// on an empty handle) does nothing, so handles may be kept and used freely. Setters return the handle for
// chaining:
//   Tweens::Scale(go, 1.0f, 0.25f).SetEase(Ease::OutBack).SetUnscaled().OnComplete([this] { ... }, this);
//
// Ending. A tween ends exactly once, in one of four ways:
//   - it completes: the end value is applied, then its OnComplete callbacks run;
//   - Kill(true) or Complete(): the same at once (a tween still in its delay starts and jumps to its end);
//   - Kill(false): it stops where it is; OnComplete callbacks are not run;
//   - its target is destroyed: it stops at its next update (or the next call on it) without calling its
//     setter or OnComplete callbacks again.
// In all four cases its waiters (AddWaiter) are then released, each exactly once, so whoever waits for a
// tween (a routine, a flowchart command) never waits forever. Callbacks and waiters whose owner object is
// gone are dropped instead of called.
//
// Duration 0: the end value is applied at the tween's first update (after its delay), which is the tween
// phase of the frame it was created in, and it completes there: OnComplete and waiters run once.
class Tween {
public:
    Tween() = default;
    explicit Tween(uint64_t id) : id_(id) {}

    uint64_t Id() const { return id_; }
    // Not yet ended and its target alive.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Active, not paused and past its delay.
    bool IsPlaying() const;
    // Seconds played, loops included (0 during the delay).
    float Elapsed() const;
    // Seconds of one loop.
    float Duration() const;

    Tween& SetEase(Ease ease);
    // A curve of progress 0..1 in place of a named ease.
    Tween& SetEase(EaseFunction curve);
    // Seconds before the first update; set it before that update.
    Tween& SetDelay(float seconds);
    // count rounds in all (-1: without end); Yoyo plays every second round backwards, ease included.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled time runs on at time scale 0 (menus, pause screens); both the delay and the tween use it.
    Tween& SetUnscaled(bool unscaled = true);
    // From the end value to the value it has now: the end value is applied at once.
    Tween& From();

    // After every applied value, including the last.
    Tween& OnUpdate(std::function<void()> fn, Object* owner = nullptr);
    // When it completes (on its own, Kill(true) or Complete()); never when killed without completing.
    Tween& OnComplete(std::function<void()> fn, Object* owner = nullptr);
    // Released exactly once when the tween ends, however it ends (see above); at once when it already has.
    Tween& AddWaiter(std::function<void()> fn, Object* owner = nullptr);

    // A tween created paused stands still (its delay too) until played.
    Tween& Pause();
    Tween& Play();
    // Jumps to this many seconds of play; a tween in its delay starts there.
    Tween& Goto(float seconds);
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

private:
    uint64_t id_ = 0;
};

// co_await WaitForTween(t) in a routine: resumes in the routine phase of the frame after the tween ended
// (however it ended), or goes on at once when it has already ended.
struct TweenAwaiter {
    Tween tween;
    detail::RoutineAwaiter<RoutineWait::Until> wait;
    bool await_ready() const { return !tween.IsActive(); }
    void await_suspend(Routine::Handle h) { wait.await_suspend(h); }
    void await_resume() const noexcept {}
};

inline TweenAwaiter WaitForTween(Tween tween) {
    return TweenAwaiter{tween, Until([tween] { return !tween.IsActive(); })};
}

} // namespace velmo
