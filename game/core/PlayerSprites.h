#pragma once

namespace velmo {

class GameObject;

// The player's facing and visibility as its sprites show them: what the scene pipeline sees of any
// object tagged "Player", and what the player controller itself uses for the same questions.
struct PlayerSprites {
    // Mirrored means facing left; the first sprite in the hierarchy decides.
    static bool FacingLeft(GameObject& player);
    static void SetFacingLeft(GameObject& player, bool left);
    static void SetVisible(GameObject& player, bool visible);
};

} // namespace velmo
