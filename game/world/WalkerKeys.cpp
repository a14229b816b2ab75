#include "game/world/WalkerKeys.h"

#include "game/controls/InputManager.h"
#include "game/core/VelmoMainManager.h"
#include "game/world/CharacterInteract.h"

namespace velmo {

void WalkerKeys::Latch(std::optional<Direction>& key) {
    InputManager* in = InputManager::Instance();
    const bool leftDown = in && in->CheckIfInputMoveLeftWasPressed();
    const bool rightDown = in && in->CheckIfInputMoveRightWasPressed();
    const bool leftHeld = in && in->CheckIfInputMoveLeftIsPressed();
    const bool rightHeld = in && in->CheckIfInputMoveRightIsPressed();
    if (leftDown)
        key = Direction::Left;
    else if (rightDown)
        key = Direction::Right;
    if (key == Direction::Left && !leftHeld) {
        if (rightHeld)
            key = Direction::Right;
        else
            key.reset();
    } else if (key == Direction::Right && !rightHeld) {
        if (leftHeld)
            key = Direction::Left;
        else
            key.reset();
    }
}

void WalkerKeys::CarryPlayer(GameObject& walker, const bool* facingLeft) {
    PlayerController* p = PlayerController::Instance();
    if (!p) return;
    const Vec3 at = walker.transform.Position();
    Vec3 pos = p->transform().Position();
    p->transform().SetPosition({at.x, at.y, pos.z});
    if (facingLeft) p->SetFacingLeft(*facingLeft);
    if (CharacterInteract* interact = p->GetCharacterInteract()) {
        interact->UpdateInteraction();
        interact->CheckInteractButton();
    }
}

bool WalkerKeys::MayRun() {
    PlayerController* p = PlayerController::Instance();
    return p && p->getControllable() && !VelmoMainManager::NeedToPauseGame();
}

} // namespace velmo
