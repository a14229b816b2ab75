#include "engine/tween/TweenManager.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmo {

namespace {
TweenManager* current = nullptr;
// Frame deltas are floats: ten steps of 0.1 s must end a 1 s tween.
constexpr double TIME_EPSILON = 1e-6;

void RunOnce(std::vector<TweenCallback> list) {
    for (auto& cb : list)
        if (cb.fn && !cb.OwnerGone()) cb.fn();
}
} // namespace

// Ended tweens are removed only when no call into the manager is running (callbacks may reach here again).
struct TweenManager::Busy {
    TweenManager& m;
    explicit Busy(TweenManager& manager) : m(manager) { ++m.busy_; }
    ~Busy() {
        if (--m.busy_ == 0) m.Compact();
    }
};

TweenManager::TweenManager() {
    current = this;
}

TweenManager::~TweenManager() {
    if (current == this) current = nullptr;
}

TweenManager* TweenManager::Current() {
    return current;
}

Tween TweenManager::Add(Object* target, std::unique_ptr<TweenDriver> driver, float duration) {
    auto t = std::make_unique<TweenState>();
    t->id = nextId_++;
    if (target) t->target = Ref<Object>(target);
    t->driver = std::move(driver);
    t->duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    byId_[t->id] = t.get();
    Tween handle(t->id);
    entries_.push_back(std::move(t));
    return handle;
}

TweenState* TweenManager::Find(uint64_t id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

void TweenManager::AfterRoutines(float scaledDelta, float unscaledDelta) {
    Busy busy(*this);
    // Tweens added by callbacks during this loop sit past n: they first update next frame.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState& t = *entries_[i];
        if (t.dead) continue;
        if (t.TargetLost()) {
            Release(t);
            continue;
        }
        if (t.paused) continue;
        Advance(t, t.unscaled ? unscaledDelta : scaledDelta);
    }
}

void TweenManager::Advance(TweenState& t, double dt) {
    if (t.delayLeft > 0) {
        t.delayLeft -= dt;
        if (t.delayLeft > TIME_EPSILON) return;
        dt = std::max(0.0, -t.delayLeft); // the rest of this frame already plays
        t.delayLeft = 0;
    }
    if (!t.started) StartTween(t);
    t.position += dt;
    ApplyPosition(t);
}

void TweenManager::StartTween(TweenState& t) {
    t.started = true;
    t.delayLeft = 0;
    if (t.driver) t.driver->Start();
}

float TweenManager::Eased(const TweenState& t, float progress) const {
    if (t.customEase) return t.customEase(progress);
    return EaseValue(t.ease, progress);
}

void TweenManager::ApplyPosition(TweenState& t) {
    const bool endless = t.loops < 0;
    const double total = t.duration * (endless ? 1 : t.loops);
    if (t.duration <= 0 || (!endless && t.position >= total - TIME_EPSILON)) {
        Finish(t);
        return;
    }
    const double round = std::floor(t.position / t.duration);
    const double local = t.position - round * t.duration;
    float progress = static_cast<float>(local / t.duration);
    const bool backward = t.loopType == LoopType::Yoyo && static_cast<int64_t>(round) % 2 == 1;
    if (backward) progress = 1.0f - progress;
    if (t.driver) t.driver->Apply(Eased(t, progress));
    RunUpdates(t);
}

void TweenManager::RunUpdates(TweenState& t) {
    // Index loop over a deque: callbacks may add more (they run from the next update on).
    const size_t n = t.onUpdate.size();
    for (size_t i = 0; i < n && !t.dead; ++i) {
        TweenCallback& cb = t.onUpdate[i];
        if (cb.fn && !cb.OwnerGone()) cb.fn();
    }
}

void TweenManager::Finish(TweenState& t) {
    if (t.finishing) return;
    t.finishing = true;
    // The last round of an even number of yoyo rounds runs backwards, so it ends at the start value.
    const bool atEnd = !(t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0);
    if (t.driver) t.driver->ApplyExact(atEnd);
    t.position = t.loops < 0 ? t.position : t.duration * t.loops;
    RunUpdates(t);
    t.dead = true;
    RunOnce(std::exchange(t.onComplete, {}));
    RunOnce(std::exchange(t.waiters, {}));
}

void TweenManager::Release(TweenState& t) {
    if (t.dead) return;
    t.dead = true;
    t.onComplete.clear();
    RunOnce(std::exchange(t.waiters, {}));
}

void TweenManager::End(TweenState& t, bool complete) {
    if (t.dead || t.finishing) return;
    Busy busy(*this);
    if (!complete || t.TargetLost()) {
        Release(t);
        return;
    }
    if (!t.started) StartTween(t);
    if (t.dead) return;
    Finish(t);
}

int TweenManager::EndTarget(const Object* target, bool complete) {
    if (!target) return 0;
    Busy busy(*this);
    const ObjectHandle* handle = target->Handle().get();
    int count = 0;
    // Only tweens that exist now; ones a completion callback creates are left alone.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState& t = *entries_[i];
        if (t.dead || t.target.RawHandle().get() != handle) continue;
        End(t, complete);
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    const ObjectHandle* handle = target->Handle().get();
    for (auto& t : entries_)
        if (!t->dead && t->target.RawHandle().get() == handle) return true;
    return false;
}

void TweenManager::Goto(TweenState& t, double seconds) {
    if (t.dead || t.finishing) return;
    Busy busy(*this);
    if (t.TargetLost()) {
        Release(t);
        return;
    }
    if (!t.started) StartTween(t);
    t.position = std::max(0.0, std::isfinite(seconds) ? seconds : 0.0);
    ApplyPosition(t);
}

void TweenManager::AddWaiter(TweenState* t, TweenCallback waiter) {
    if (t && !t->dead) {
        t->waiters.push_back(std::move(waiter));
        return;
    }
    if (waiter.fn && !waiter.OwnerGone()) waiter.fn();
}

size_t TweenManager::LiveCount() const {
    size_t n = 0;
    for (auto& t : entries_)
        if (!t->dead) ++n;
    return n;
}

void TweenManager::Compact() {
    auto dead = [](const std::unique_ptr<TweenState>& t) { return t->dead; };
    if (std::none_of(entries_.begin(), entries_.end(), dead)) return;
    for (auto& t : entries_)
        if (t->dead) byId_.erase(t->id);
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
}

} // namespace velmo
