#pragma once
#include "engine/core/Component.h"

namespace velmo {

// Takes the motion event of Zizo's clips on characters that do not walk by it.
class AnimationEventZizo : public Component {
public:
    template <class V> void Fields(V& v) { Component::Fields(v); }
    void SetReadyToMove() {}
};

} // namespace velmo
