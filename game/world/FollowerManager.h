#pragma once

namespace velmo {

// The characters that follow the player.
class FollowerManager {
public:
    enum class FollowerType { Admiral = 0, Lulu = 1, Marin = 2, Zuzu = 3, None = 4 };
};

} // namespace velmo
