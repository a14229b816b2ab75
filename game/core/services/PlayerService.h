#pragma once
#include "engine/core/Vec3.h"

namespace velmo {

class GameObject;

// What the core, the camera, the audio and the dialogue need of the player. The player controller
// implements it while it exists.
class PlayerService {
public:
    static constexpr const char* SERVICE_NAME = "player";
    virtual ~PlayerService() = default;

    // The player's object; null only when the scene has none.
    virtual GameObject* Object() = 0;
    virtual bool Controllable() const = 0;
    // changeState: also go idle (losing control) or back to the normal state machine.
    virtual void SetControllable(bool controllable, bool changeState) = 0;
    // A scripted walk moves the player (input is ignored meanwhile).
    virtual bool WalkedByScript() const = 0;
    // Mirrored sprite means facing left.
    virtual bool FacingLeft() const = 0;
    virtual void SetFacingLeft(bool left) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetColliderEnabled(bool enabled) = 0;
    // Back to the state a scene change expects.
    virtual void ResetPlayer() = 0;
    // Forget the interaction target and hide its hint balloon.
    virtual void ClearInteraction() = 0;
    // Position and facing at once (a save point's restore).
    virtual void PlaceAt(Vec3 position, bool facingLeft) = 0;
};

} // namespace velmo
