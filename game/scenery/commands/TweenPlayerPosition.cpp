/*
 * Looks the player up on each call instead of storing it, so without a player the move has a null
 * target and both animation changes are skipped.
 */
#include "game/scenery/commands/TweenPlayerPosition.h"

#include "game/world/PlayerController.h"

namespace velmo {

GameObject* TweenPlayerPosition::ObjectToMove() const {
    PlayerController* p = PlayerController::Instance();
    return p ? p->gameObject() : nullptr;
}

void TweenPlayerPosition::OnStartMove() {
    if (PlayerController* p = PlayerController::Instance()) p->SetAnimation(animationStart);
}

void TweenPlayerPosition::OnEndMove() {
    if (PlayerController* p = PlayerController::Instance()) p->SetAnimation(animationEnd);
}

} // namespace velmo
