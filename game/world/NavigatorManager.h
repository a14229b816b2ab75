#pragma once
#include "game/core/NavigatorType.h"

namespace velmo {

// The navigator characters that guide the player from room to room.
class NavigatorManager {
public:
    using NavigatorType = velmo::NavigatorType;
};

} // namespace velmo
