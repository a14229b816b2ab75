#pragma once
#include "game/core/FollowerType.h"

namespace velmo {

// The characters that follow the player.
class FollowerManager {
public:
    using FollowerType = velmo::FollowerType;
};

} // namespace velmo
