#include "game/world/ZuzuZizoController.h"

#include "game/audio/VelmoMainSoundListener.h"
#include "game/world/WalkerKeys.h"

namespace velmo {

void ZuzuZizoController::Awake() {
    currentAnimator_ = animator;
    if (Animator* a = animator.Get())
        spriteRenderer_ = Ref<SpriteRenderer>(a->gameObject()->GetComponent<SpriteRenderer>());
    if (!rb.Get()) rb = Ref<RigidBody>(gameObject()->GetComponent<RigidBody>());
    ChangeState(CharacterState::Idle);
    if (PlayerController* p = PlayerController::Instance()) p->SetActive(false);
}

void ZuzuZizoController::OnEnable() {
    if (VelmoMainSoundListener* l = VelmoMainSoundListener::Instance()) l->SetToFollowObject(gameObject());
}

void ZuzuZizoController::OnDisable() {
    if (VelmoMainSoundListener* l = VelmoMainSoundListener::Instance()) l->SetToNotFollowObject(gameObject());
}

ZuzuZizoController::Direction ZuzuZizoController::CurrentDirection() const {
    const SpriteRenderer* r = spriteRenderer_.Get();
    return r && r->flipX ? Direction::Left : Direction::Right;
}

void ZuzuZizoController::SetDirection(Direction direction) {
    if (SpriteRenderer* r = spriteRenderer_.Get()) r->flipX = direction == Direction::Left;
}

bool ZuzuZizoController::CheckIfAbleToMoveInDirection(Direction direction) const {
    const PlayerCollider* probe = (direction == Direction::Left ? colliderLeft : colliderRight).Get();
    return !(probe && probe->hitObstacle);
}

void ZuzuZizoController::SetAnimation(const std::string& state) {
    Animator* a = currentAnimator_.Get();
    if (!a || !a->HasState(state)) return;
    a->Play(state, 0, 0);
    a->Update(0);
}

const char* ZuzuZizoController::IdleClip() const {
    if (currentAnimator_ == zizoAnimator && zizoAnimator.Get()) return AnimationZizoName::IDLE;
    switch (talkState_) {
    case TalkState::Zuzu:
        return "idleZuzuTalk";
    case TalkState::Zizo:
        return "idleZizoTalk";
    case TalkState::None:
        break;
    }
    return "idle";
}

const char* ZuzuZizoController::WalkClip() const {
    if (currentAnimator_ == zizoAnimator && zizoAnimator.Get()) return AnimationZizoName::WALK;
    switch (talkState_) {
    case TalkState::Zuzu:
        return "walkZuzuTalk";
    case TalkState::Zizo:
        return "walkZizoTalk";
    case TalkState::None:
        break;
    }
    return "walk";
}

void ZuzuZizoController::ChangeState(CharacterState state) {
    RigidBody* body = rb.Get();
    if (state == CharacterState::Walk) {
        if (!CheckIfAbleToMoveInDirection(CurrentDirection())) return;
        if (body) body->velocity = Vec2{CurrentDirection() == Direction::Right ? speed : -speed, 0};
        SetAnimation(WalkClip());
    } else {
        if (body) body->velocity = Vec2{0, 0};
        SetAnimation(IdleClip());
    }
    state_ = state;
}

void ZuzuZizoController::SetTalkState(TalkState talk) {
    talkState_ = talk;
    ChangeState(state_);
}

void ZuzuZizoController::SetAnimatorZizo() {
    if (zizoAnimator.Get()) currentAnimator_ = zizoAnimator;
}

void ZuzuZizoController::SetAnimatorToZizoZuzu() {
    if (animator.Get()) currentAnimator_ = animator;
}

void ZuzuZizoController::HandleIdle() {
    if (currentDirectionKey_ == CurrentDirection()) ChangeState(CharacterState::Walk);
}

void ZuzuZizoController::HandleWalk() {
    if (currentDirectionKey_ != CurrentDirection() || !CheckIfAbleToMoveInDirection(CurrentDirection()))
        ChangeState(CharacterState::Idle);
}

void ZuzuZizoController::Update() {
    if (!WalkerKeys::MayRun()) {
        // Control taken or the game paused: the pair stands rather than sliding on.
        if (state_ == CharacterState::Walk) ChangeState(CharacterState::Idle);
        currentDirectionKey_.reset();
        return;
    }
    WalkerKeys::Latch(currentDirectionKey_);
    if (state_ == CharacterState::Idle)
        HandleIdle();
    else
        HandleWalk();
    WalkerKeys::CarryPlayer(*gameObject(), nullptr);
}

} // namespace velmo
