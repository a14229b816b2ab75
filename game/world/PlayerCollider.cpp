#include "game/world/PlayerCollider.h"

#include "engine/physics/Collider.h"

#include <algorithm>

namespace velmo {

void PlayerCollider::Clear() {
    hitObstacle = false;
    obstacles_.clear();
}

void PlayerCollider::Touch(Collider& other, bool touching) {
    if (!other.CompareTag(OBSTACLE_TAG)) return;
    hitObstacle = touching;
    auto it = std::find_if(obstacles_.begin(), obstacles_.end(),
                           [&](const Ref<Collider>& o) { return o.Get() == &other; });
    if (touching && it == obstacles_.end())
        obstacles_.emplace_back(&other);
    else if (!touching && it != obstacles_.end())
        obstacles_.erase(it);
}

} // namespace velmo
