#pragma once
#include "game/core/services/PlayerService.h"

namespace velmo {

// The player as the game sees it without a player controller: the first active object tagged "Player",
// always controllable, facing and shown through its sprites; what only a controller does is skipped.
class TaggedPlayer : public PlayerService {
public:
    GameObject* Object() override;
    bool Controllable() const override { return true; }
    void SetControllable(bool, bool) override {}
    bool WalkedByScript() const override { return false; }
    bool FacingLeft() const override;
    void SetFacingLeft(bool left) override;
    void SetVisible(bool visible) override;
    void SetColliderEnabled(bool) override {}
    void ResetPlayer() override {}
    void ClearInteraction() override {}
    void PlaceAt(Vec3 position, bool facingLeft) override;
};

} // namespace velmo
