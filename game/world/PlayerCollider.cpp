#include "game/world/PlayerCollider.h"

#include "engine/physics/Collider.h"

namespace velmo {

void PlayerCollider::Touch(Collider& other, bool touching) {
    if (other.CompareTag(OBSTACLE_TAG)) hitObstacle = touching;
}

} // namespace velmo
