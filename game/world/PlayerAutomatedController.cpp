#include "game/world/PlayerAutomatedController.h"

#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/core/WriterPause.h"
#include "game/world/InteractableObject.h"
#include "game/world/PlayerController.h"

#include <cmath>

namespace velmo {

using Direction = PlayerController::Direction;

void PlayerAutomatedController::Init(PlayerController* player) {
    player_ = player;
    playerAnim_ = player ? player->Anim() : nullptr;
    SetEnabled(false);
}

void PlayerAutomatedController::MovePlayerTo(float xPos, SetFacing setFacing,
                                             std::function<void()> completeAction) {
    std::function<void()> superseded = walking_ ? EndWalk(false) : nullptr;
    if (!player_ || !gameObject()->ActiveInHierarchy()) {
        if (!player_) Log::Warning("Scripted walk on '{}' without a player", gameObject()->name);
        if (superseded) superseded();
        if (completeAction) completeAction();
        return;
    }
    completeAction_ = std::move(completeAction);
    walking_ = true;
    lastCoroutine_ = StartRoutine(Walk(xPos, setFacing));
    // Last, so that whatever the old walk's waiter does next (even a walk of its own) comes after this one.
    if (superseded) superseded();
}

void PlayerAutomatedController::MovePlayerToInteractTo(InteractableObject& obj, bool changeDirectionToObject,
                                                       std::function<void()> completeAction) {
    if (!gameObject()->ActiveInHierarchy()) {
        if (completeAction) completeAction();
        return;
    }
    const Vec2 target = obj.GetInteractPosition();
    SetFacing facing = SetFacing::SameAsPrevious;
    if (changeDirectionToObject) {
        const float objX = obj.transform().Position().x;
        if (objX > target.x)
            facing = SetFacing::Right;
        else if (objX < target.x)
            facing = SetFacing::Left;
    }
    MovePlayerTo(target.x, facing, std::move(completeAction));
}

void PlayerAutomatedController::StopLastCoroutine() {
    if (!walking_) return;
    if (auto done = EndWalk(false)) done();
}

void PlayerAutomatedController::playerFaceCenterOfInteraction(Transform& center) {
    PlayerController* p = player_.Get();
    if (!p) return;
    p->SetDirection(center.Position().x > p->transform().Position().x ? Direction::Right : Direction::Left,
                    true);
}

void PlayerAutomatedController::OnDisable() {
    // Deactivating the player mid-walk kills the routine; give input, the move buttons and the writer back.
    if (walking_)
        if (auto done = EndWalk(false)) done();
}

std::function<void()> PlayerAutomatedController::EndWalk(bool fromRoutine) {
    walking_ = false;
    if (!fromRoutine) StopRoutine(lastCoroutine_);
    lastCoroutine_ = {};
    tween_.Kill(false);
    tween_ = {};
    WriterPause::Release(this);
    SetEnabled(false);
    return std::exchange(completeAction_, nullptr);
}

Routine PlayerAutomatedController::Walk(float xPos, SetFacing setFacing) {
    SetEnabled(true);
    WriterPause::Hold(this);
    if (PlayerController* p = player_.Get()) p->SetAnimation(PlayerController::AnimationName::IDLE);

    PlayerController* p = player_.Get();
    const float startX = p ? p->transform().Position().x : xPos;
    const float distance = std::fabs(xPos - startX);
    if (p && distance > PLAYER_DESTINATION_MARGIN_TO_WALK) {
        const float speed = p->SpeedWalk() > 0 ? p->SpeedWalk() : 1.0f;
        const float duration = distance / speed;
        p->SetDirection(xPos > startX ? Direction::Right : Direction::Left, true);
        co_await Seconds(TURNINGTIME);
        if ((p = player_.Get())) {
            p->SetAnimation(PlayerController::AnimationName::WALK);
            tween_ = Tweens::MoveX(p->gameObject(), xPos, duration).SetEase(Ease::Linear);
        }
        co_await Seconds(duration);
        // The routine may wake a little before the tween's last step in this frame: land on the target.
        tween_.Complete();
        if ((p = player_.Get())) p->SetAnimation(PlayerController::AnimationName::IDLE);
    }
    if ((p = player_.Get()) && setFacing != SetFacing::SameAsPrevious) {
        const Direction want = setFacing == SetFacing::Right ? Direction::Right : Direction::Left;
        if (p->CurrentDirection() != want) {
            p->SetDirection(want, true);
            co_await Seconds(TURNINGTIME);
        }
    }
    if (auto done = EndWalk(true)) done();
}

} // namespace velmo
