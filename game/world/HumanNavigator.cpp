#include "game/world/HumanNavigator.h"

namespace velmo {

void HumanNavigator::SpawnOverride() {
    ChangeStateToIdle(true);
}

void HumanNavigator::UpdateOverride(float deltaTime) {
    switch (state_) {
    case State::idle:
        if (CheckIfNeedToMove() && CheckIfPlayerInFrontOrNearNavigator()) ChangeStateToWalk(false);
        break;
    case State::walk:
        if (!CheckIfNeedToMove()) {
            ChangeStateToIdle(false);
        } else if (TickLag(deltaTime)) {
            MoveCharacter(deltaTime);
        } else {
            ChangeStateToIdle(false);
        }
        break;
    }
}

void HumanNavigator::ChangeStateToWalk(bool forceAnimation) {
    if (state_ == State::idle || forceAnimation) PlayState(ANIM_WALK);
    state_ = State::walk;
}

void HumanNavigator::ChangeStateToIdle(bool forceAnimation) {
    if (state_ == State::walk || forceAnimation) PlayState(ANIM_IDLE, true);
    state_ = State::idle;
    CharacterNavigator::ChangeStateToIdle(forceAnimation);
}

void HumanNavigator::Pause() {
    PlayState(ANIM_IDLE);
    CharacterNavigator::Pause();
}

} // namespace velmo
