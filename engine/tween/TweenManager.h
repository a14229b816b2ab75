#pragma once
#include "engine/core/EngineModule.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velmo {

class Object;

// Runs every tween once a frame, after routines and before LateUpdate (the frame order on Engine). Tweens
// are created through Tweens and steered through their Tween handles.
//
// Within a frame: a tween created before the tween phase has its first update in that phase (its start value
// is read then and the frame's time already counts); one created during the phase (in a tween callback)
// first updates in the next frame. Ended tweens are removed only after the phase, so killing any tween from
// any callback is safe.
class TweenManager final : public EngineModule {
public:
    TweenManager();
    ~TweenManager() override;
    const char* Name() const override { return "TweenManager"; }
    void AfterRoutines(float scaledDelta, float unscaledDelta) override;

    // The manager of the running engine, or null.
    static TweenManager* Current();

    Tween Add(Object* target, std::unique_ptr<TweenDriver> driver, float duration);
    // Null when the id never was or the tween is already removed (an ended tween may still be found, dead).
    TweenState* Find(uint64_t id);

    // Ends the tween: with complete, it jumps to its final value and runs its completion callbacks first.
    // Waiters are released either way. Nothing happens to an ended tween.
    void End(TweenState& t, bool complete);
    // Every live tween of this target; returns how many ended.
    int EndTarget(const Object* target, bool complete);
    bool IsTweening(const Object* target) const;
    // Puts the tween at this many seconds of play (loops included), starting it when it had not started.
    void Goto(TweenState& t, double seconds);
    // Runs at once when the tween has already ended.
    void AddWaiter(TweenState* t, TweenCallback waiter);

    size_t LiveCount() const;

private:
    void Advance(TweenState& t, double dt);
    void StartTween(TweenState& t);
    // Applies the value at t.position, finishing the tween at its end.
    void ApplyPosition(TweenState& t);
    void Finish(TweenState& t);
    void Release(TweenState& t);
    float Eased(const TweenState& t, float progress) const;
    void RunUpdates(TweenState& t);
    void Compact();

    struct Busy;

    std::vector<std::unique_ptr<TweenState>> entries_;
    std::unordered_map<uint64_t, TweenState*> byId_;
    uint64_t nextId_ = 1;
    int busy_ = 0;
};

} // namespace velmo
