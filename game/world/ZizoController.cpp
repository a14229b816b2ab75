#include "game/world/ZizoController.h"

#include "game/audio/VelmoMainSoundListener.h"
#include "game/world/WalkerKeys.h"

namespace velmo {

void ZizoController::Awake() {
    if (!anim.Get()) anim = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
    GameObject* drawn = anim.Get() ? anim.Get()->gameObject() : gameObject();
    sr_ = Ref<SpriteRenderer>(drawn->GetComponent<SpriteRenderer>());
    if (!rb.Get()) rb = Ref<RigidBody>(gameObject()->GetComponent<RigidBody>());
    ChangeState(CharacterState::Idle);
    if (PlayerController* p = PlayerController::Instance()) p->SetActive(false);
}

void ZizoController::OnEnable() {
    if (VelmoMainSoundListener* l = VelmoMainSoundListener::Instance()) l->SetToFollowObject(gameObject());
}

void ZizoController::OnDisable() {
    if (VelmoMainSoundListener* l = VelmoMainSoundListener::Instance()) l->SetToNotFollowObject(gameObject());
}

ZizoController::Direction ZizoController::CurrentDirection() const {
    const SpriteRenderer* r = sr_.Get();
    return r && r->flipX ? Direction::Left : Direction::Right;
}

void ZizoController::SetDirection(Direction direction) {
    if (SpriteRenderer* r = sr_.Get()) r->flipX = direction == Direction::Left;
}

void ZizoController::SetAnimation(const std::string& state) {
    Animator* a = anim.Get();
    if (!a || !a->HasState(state)) return;
    a->Play(state, 0, 0);
    a->Update(0);
}

void ZizoController::SetVelocity(float x) {
    if (RigidBody* body = rb.Get()) body->velocity = Vec2{x, 0};
}

void ZizoController::ChangeState(CharacterState state) {
    state_ = state;
    switch (state) {
    case CharacterState::Walk:
        SetAnimation(AnimationZizoName::WALK);
        break;
    case CharacterState::Idle:
        SetVelocity(0);
        SetAnimation(AnimationZizoName::IDLE);
        break;
    case CharacterState::Glance:
        SetVelocity(0);
        SetAnimation(AnimationZizoName::GLANCE);
        break;
    }
}

void ZizoController::Update() {
    if (!WalkerKeys::MayRun()) {
        // Control taken or the game paused: she stands rather than walking on.
        if (state_ == CharacterState::Walk) ChangeState(CharacterState::Idle);
        currentDirectionKey_.reset();
        return;
    }
    WalkerKeys::Latch(currentDirectionKey_);
    const auto& key = currentDirectionKey_;
    const Direction facing = CurrentDirection();
    const Direction other = facing == Direction::Left ? Direction::Right : Direction::Left;
    switch (state_) {
    case CharacterState::Idle:
        if (!key) break;
        if (!disableChangeDirection) {
            if (*key != facing) SetDirection(*key);
            ChangeState(CharacterState::Walk);
        } else if (*key == facing) {
            ChangeState(CharacterState::Walk);
        }
        break;
    case CharacterState::Walk:
        SetVelocity(facing == Direction::Right ? WALK_SPEED : -WALK_SPEED);
        if (!key)
            ChangeState(CharacterState::Idle);
        else if (*key == other && !disableChangeDirection)
            SetDirection(other);
        else if (*key == other)
            ChangeState(CharacterState::Idle);
        break;
    case CharacterState::Glance:
        if (!key)
            ChangeState(CharacterState::Idle);
        else if (*key == facing)
            ChangeState(CharacterState::Walk);
        break;
    }
    const bool left = CurrentDirection() == Direction::Left;
    WalkerKeys::CarryPlayer(*gameObject(), &left);
}

} // namespace velmo
