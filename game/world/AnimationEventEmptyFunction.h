#pragma once
#include "engine/core/Component.h"

namespace velmo {

// Takes, and ignores, the events of shared clips on objects that need no reaction to them, so the clips
// play there without "no receiver" warnings.
class AnimationEventEmptyFunction : public Component {
public:
    template <class V> void Fields(V& v) { Component::Fields(v); }
    void DestroyObject() {}
    void PlaySound_Purr() {}
    void StartIdle() {}
    void StartWalk() {}
    void SetReadyToMove() {}
    void FinishTurn() {}
    void RunSound() {}
};

} // namespace velmo
