#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmo {

namespace {
TweenState* Live(uint64_t id) {
    TweenManager* m = TweenManager::Current();
    TweenState* t = m && id ? m->Find(id) : nullptr;
    return t && !t->dead ? t : nullptr;
}

TweenCallback MakeCallback(std::function<void()> fn, Object* owner) {
    TweenCallback cb;
    cb.fn = std::move(fn);
    if (owner) cb.owner = Ref<Object>(owner);
    return cb;
}
} // namespace

bool Tween::IsActive() const {
    TweenState* t = Live(id_);
    return t && t->Alive();
}

bool Tween::IsPlaying() const {
    TweenState* t = Live(id_);
    return t && t->Alive() && !t->paused && t->delayLeft <= 0;
}

float Tween::Elapsed() const {
    TweenState* t = Live(id_);
    return t ? static_cast<float>(t->position) : 0.0f;
}

float Tween::Duration() const {
    TweenState* t = Live(id_);
    return t ? static_cast<float>(t->duration) : 0.0f;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenState* t = Live(id_)) {
        t->ease = ease;
        t->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
    if (TweenState* t = Live(id_)) t->customEase = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenState* t = Live(id_);
    if (t && !t->started) t->delayLeft = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (TweenState* t = Live(id_)) {
        t->loops = count < 0 ? -1 : std::max(1, count);
        t->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenState* t = Live(id_)) t->unscaled = unscaled;
    return *this;
}

Tween& Tween::From() {
    TweenState* t = Live(id_);
    if (!t || !t->Alive() || !t->driver) return *this;
    if (t->started) {
        Log::Warning("Tween.From() on a tween that has already started is ignored");
        return *this;
    }
    if (!t->driver->MakeFrom()) Log::Warning("Tween.From() does not apply to this kind of tween");
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn, Object* owner) {
    if (TweenState* t = Live(id_)) t->onUpdate.push_back(MakeCallback(std::move(fn), owner));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn, Object* owner) {
    if (TweenState* t = Live(id_)) t->onComplete.push_back(MakeCallback(std::move(fn), owner));
    return *this;
}

Tween& Tween::AddWaiter(std::function<void()> fn, Object* owner) {
    TweenManager* m = TweenManager::Current();
    TweenCallback cb = MakeCallback(std::move(fn), owner);
    if (m) {
        m->AddWaiter(Live(id_), std::move(cb));
    } else if (cb.fn && !cb.OwnerGone()) {
        cb.fn();
    }
    return *this;
}

Tween& Tween::Pause() {
    if (TweenState* t = Live(id_)) t->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (TweenState* t = Live(id_)) t->paused = false;
    return *this;
}

Tween& Tween::Goto(float seconds) {
    if (TweenState* t = Live(id_)) TweenManager::Current()->Goto(*t, seconds);
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenState* t = Live(id_)) TweenManager::Current()->End(*t, complete);
}

} // namespace velmo
