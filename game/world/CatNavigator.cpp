#include "game/world/CatNavigator.h"

#include "engine/core/Random.h"

#include <cmath>

namespace velmo {

bool CatNavigator::PlayTransition(const char* clip) {
    Animator* a = anim.Get();
    if (!a || !a->HasState(clip)) return false;
    a->Play(clip, 0, 0);
    isTransitioning_ = true;
    return true;
}

void CatNavigator::SpawnOverride() {
    cautiousTimer_ = 0;
    StartIdle();
}

void CatNavigator::UpdateOverride(float deltaTime) {
    if (isTransitioning_) return;
    switch (state_) {
    case State::idle:
        if (CheckIfNeedToMove() && CheckIfPlayerInFrontOrNearNavigator()) {
            ChangeStateToWalk();
        } else if (std::fabs(PlayerX() - transform().Position().x) > DISTANCE_LIMIT_TO_PLAYER_FOR_SIT) {
            state_ = State::sit;
            PlayState(ANIM_SIT);
        } else if (idleTimer_ >= 0) {
            idleTimer_ += deltaTime;
            if (idleTimer_ >= IDLE_TIMER_TO_VARIANT) {
                PlayState(ANIM_IDLE_VARIANTS[static_cast<size_t>(Random::Range(0, 2))]);
                idleTimer_ = -1;
            }
        }
        break;
    case State::walk:
        if (!CheckIfNeedToMove()) {
            ChangeStateToIdle(false);
        } else if (TickLag(deltaTime)) {
            MoveCharacter(deltaTime);
        } else {
            state_ = State::cautious;
            cautiousTimer_ = 0;
            PlayState(ANIM_CAUTIOUS);
        }
        break;
    case State::cautious:
        if (!CheckIfNeedToMove()) {
            ChangeStateToIdle(false);
        } else if (CheckIfPlayerInFrontOrNearNavigator()) {
            ChangeStateToWalk();
        } else {
            cautiousTimer_ += deltaTime;
            if (cautiousTimer_ >= TIMER_LIMIT_CAUTIOUS) ChangeStateToIdle(false);
        }
        break;
    case State::sit:
        if (CheckIfNeedToMove() && CheckIfPlayerInFrontOrNearNavigator()) ChangeStateToWalk();
        break;
    case State::tickled:
        break;
    }
}

void CatNavigator::ChangeStateToWalk() {
    switch (state_) {
    case State::cautious:
        PlayState(ANIM_WALK);
        break;
    case State::sit:
        if (!PlayTransition(SitToWalkClip())) PlayState(ANIM_WALK);
        break;
    case State::idle:
        if (!PlayTransition(IdleToWalkClip())) PlayState(ANIM_WALK);
        break;
    default:
        break;
    }
    state_ = State::walk;
}

void CatNavigator::ChangeStateToIdle(bool forceAnimation) {
    const State from = state_;
    state_ = State::idle;
    CharacterNavigator::ChangeStateToIdle(forceAnimation);
    bool transitioning = false;
    if (from == State::walk || from == State::cautious)
        transitioning = PlayTransition(WalkToIdleClip());
    else if (from == State::sit)
        transitioning = PlayTransition(SitToIdleClip());
    else
        return;
    if (!transitioning) StartIdle();
}

void CatNavigator::StartIdle() {
    isTransitioning_ = false;
    idleTimer_ = 0;
    state_ = State::idle;
    PlayState(ANIM_IDLE, true);
}

void CatNavigator::StartWalk() {
    isTransitioning_ = false;
    if (state_ == State::walk) PlayState(ANIM_WALK);
}

void CatNavigator::ChangeStateToTickled() {
    isTransitioning_ = false;
    state_ = State::tickled;
    PlayState(ANIM_TICKLED);
}

void CatNavigator::PlaySound_Purr() {
    AudioEmitter* e = studioEventEmitter.Get();
    if (!e || sound_purr.empty()) return;
    e->SetEventPath(sound_purr);
    e->Play();
}

void CatNavigator::Pause() {
    PlayState(ANIM_IDLE);
    CharacterNavigator::Pause();
}

} // namespace velmo
