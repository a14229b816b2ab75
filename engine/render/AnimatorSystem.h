#pragma once
#include "engine/core/EngineModule.h"

#include <cstddef>
#include <vector>

namespace velmo {

class Animator;

// Advances every enabled animator once a frame, after the routines (in the order they were enabled).
class AnimatorSystem : public EngineModule {
public:
    const char* Name() const override { return "Animators"; }
    void AfterRoutines(float scaledDelta, float unscaledDelta) override;

    static AnimatorSystem* Get();
    void Add(Animator* a);
    void Remove(Animator* a);
    size_t Count() const { return animators_.size() - holes_; }

private:
    void Compact();
    std::vector<Animator*> animators_;
    size_t holes_ = 0;
    bool iterating_ = false;
};

} // namespace velmo
