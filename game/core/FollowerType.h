#pragma once

namespace velmo {

// The characters that follow the player; saves store the number.
enum class FollowerType { Admiral = 0, Lulu = 1, Marin = 2, Zuzu = 3, None = 4 };

} // namespace velmo
