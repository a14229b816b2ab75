#pragma once
#include "engine/core/Component.h"

namespace velmo {

// Marks where a scene wants a follower placed; the scene's own flowcharts read it, the code does not.
class SetFollowerPosition : public Component {
public:
    template <class V> void Fields(V& v) { Component::Fields(v); }
};

} // namespace velmo
