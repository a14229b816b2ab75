#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>

namespace velmo {

// A callback with an optional owner: once the owner is gone the callback is dropped, never called.
struct TweenCallback {
    std::function<void()> fn;
    Ref<Object> owner;
    bool OwnerGone() const { return owner.WasAssigned() && !owner.Get(); }
};

} // namespace velmo
