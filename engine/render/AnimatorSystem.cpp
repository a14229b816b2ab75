#include "engine/render/AnimatorSystem.h"

#include "engine/core/Engine.h"
#include "engine/render/Animator.h"

namespace velmo {

AnimatorSystem* AnimatorSystem::Get() {
    Engine* e = Engine::TryGet();
    return e ? e->GetModule<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::Add(Animator* a) {
    if (a->systemIndex_ >= 0) return;
    a->systemIndex_ = static_cast<int32_t>(animators_.size());
    animators_.push_back(a);
}

void AnimatorSystem::Remove(Animator* a) {
    const int32_t i = a->systemIndex_;
    if (i < 0 || static_cast<size_t>(i) >= animators_.size() || animators_[i] != a) return;
    // Leave a hole: events of one animator may disable another while the list is being walked.
    animators_[i] = nullptr;
    a->systemIndex_ = -1;
    ++holes_;
    if (!iterating_) Compact();
}

void AnimatorSystem::Compact() {
    if (holes_ == 0) return;
    size_t w = 0;
    for (Animator* a : animators_) {
        if (!a) continue;
        a->systemIndex_ = static_cast<int32_t>(w);
        animators_[w++] = a;
    }
    animators_.resize(w);
    holes_ = 0;
}

void AnimatorSystem::AfterRoutines(float scaledDelta, float unscaledDelta) {
    iterating_ = true;
    // Animators enabled by an event in this pass start next frame.
    for (size_t i = 0, n = animators_.size(); i < n; ++i)
        if (Animator* a = animators_[i])
            a->Update(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDelta : scaledDelta);
    iterating_ = false;
    Compact();
}

} // namespace velmo
