#pragma once
#include "game/world/PlayerController.h"

#include <optional>

namespace velmo {

// The move-key latch of the scene walkers: a side that went down this frame becomes the key (left first);
// when the key's side is let go, the other side takes over while held, else no key.
class WalkerKeys {
public:
    using Direction = PlayerController::Direction;
    static void Latch(std::optional<Direction>& key);
    // The walker carries the hidden player along: same place (and, when asked, same facing), and the
    // player's interaction step runs as if the player walked there.
    static void CarryPlayer(GameObject& walker, const bool* facingLeft);
    // Whether the walker may run this frame: the player controllable and the game not paused.
    static bool MayRun();
};

} // namespace velmo
