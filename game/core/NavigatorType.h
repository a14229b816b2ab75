#pragma once

namespace velmo {

// The navigator characters that guide the player from room to room; saves store the number.
enum class NavigatorType { Bosque = 0, Zizo = 1, Admiral = 2, Lulu = 3, Marin = 4, Verevuv = 5, None = 6 };

} // namespace velmo
