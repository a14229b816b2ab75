#include "game/world/InteractableObject.h"

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/controls/InputManager.h"
#include "game/core/GameContext.h"
#include "game/world/CharacterInteract.h"
#include "game/world/PlayerController.h"
#include "game/world/services/DialogAnchorService.h"

namespace velmo {

namespace {
constexpr const char* PLAYER_TAG = "Player";
}

void InteractableObject::Awake() {
    for (Collider* c : gameObject()->GetComponents<Collider>())
        c->isTrigger = true;
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<SpriteRenderer>();
}

void InteractableObject::SetActive(bool active) {
    active_ = active;
    if (!active) OnDeactivated();
}

void InteractableObject::OnDisable() {
    OnDeactivated();
}

void InteractableObject::OnDeactivated() {
    isCollideWithPlayer_ = false;
}

void InteractableObject::OnContactStay(Collider& other) {
    if (active_) CheckIfCouldInteract(other);
}

bool InteractableObject::CheckIfCouldInteract(Collider& other) {
    if (!other.CompareTag(PLAYER_TAG)) return false;
    isCollideWithPlayer_ = true;
    return true;
}

void InteractableObject::OnContactExit(Collider& other) {
    if (active_ && other.CompareTag(PLAYER_TAG)) isCollideWithPlayer_ = false;
}

void InteractableObject::Update() {
    if (!active_ || !isCollideWithPlayer_) return;
    if (PlayerController* p = PlayerController::Instance())
        if (CharacterInteract* ci = p->GetCharacterInteract()) ci->AddAvailableInteractable(this);
}

bool InteractableObject::IsMirrored() const {
    SpriteRenderer* sr = spriteRenderer.Get();
    return sr && sr->flipX;
}

void InteractableObject::UpdateCollideWithPlayer() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->IsReadyToInteract()) return;
    if (TriggerType() == InteractionTriggerType::Collission) {
        Interact();
        return;
    }
    CharacterInteract* ci = player->GetCharacterInteract();
    const bool facingRight = player->CurrentDirection() == PlayerController::Direction::Right;
    const bool passes = receiveInputFromDirection == InputDirection::Both ||
                        (receiveInputFromDirection == InputDirection::Left && facingRight) ||
                        (receiveInputFromDirection == InputDirection::Right && !facingRight);
    if (!passes) {
        if (ci && ci->ToInteract() == this) ci->clearInteract();
        return;
    }
    if (ci) ci->setInteract(this);
    ShowIcon();
}

void InteractableObject::CheckKeyInteract() {
    InputManager* in = InputManager::Instance();
    if (!in) return;
    bool down = false;
    switch (inputKeyType) {
    case InputKeyType::Interact:
        down = in->CheckIfInputConfirmWasPressed();
        break;
    case InputKeyType::Cancel:
        down = in->CheckIfInputCancelWasPressed();
        break;
    case InputKeyType::Up:
        down = in->CheckIfInputUpWasPressed();
        break;
    case InputKeyType::Right:
        down = in->CheckIfInputRightWasPressed();
        break;
    case InputKeyType::Down:
        down = in->CheckIfInputDownWasPressed();
        break;
    case InputKeyType::Left:
        down = in->CheckIfInputLeftWasPressed();
        break;
    case InputKeyType::Special:
        down = in->CheckIfInputSpeciallWasPressed();
        break;
    }
    if (down) Interact();
}

void InteractableObject::ShowIcon() {
    InteractionBalloon* balloon = InteractionBalloon::Instance();
    if (!balloon) return;
    const Vec3 p = GetSignPosition(true);
    balloon->SetPosition(p.x, p.y, p.z);
    balloon->Show(icon);
}

Vec3 InteractableObject::GetSignPosition(bool worldPos) {
    Vec3 anchor;
    if (getSignPositionFromDialogPosition && spriteRenderer && [&] {
            auto* anchors = FindService<DialogAnchorService>();
            return anchors && anchors->AnchorPoint(*gameObject(), worldPos, anchor);
        }())
        return Vec3{anchor.x, anchor.y, 0};
    Vec3 offset{signPosition.x, signPosition.y, 0};
    if (!worldPos) return offset;
    if (signPositionIsRelativeToDirection && IsMirrored()) offset.x = -offset.x;
    return transform().Position() + offset;
}

Vec2 InteractableObject::GetInteractPosition() const {
    if (!interactPositionIsRelative) return interactPosition;
    Vec2 offset = interactPosition;
    if (spriteRenderer && interactPositionIsRelativeToDirection) {
        bool mirror = false;
        if (canBeFlipped) {
            PlayerController* player = PlayerController::Instance();
            mirror = player && player->transform().Position().x < transform().Position().x;
        } else {
            mirror = IsMirrored();
        }
        if (mirror) offset.x = -offset.x;
    }
    const Vec3 p = transform().Position();
    return Vec2{p.x + offset.x, p.y + offset.y};
}

} // namespace velmo
