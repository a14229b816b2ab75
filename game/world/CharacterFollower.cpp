#include "game/world/CharacterFollower.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameContext.h"
#include "game/core/services/PlayerService.h"
#include "game/world/PlayerController.h"

#include <cmath>

namespace velmo {

namespace {
struct PlayerView {
    float x = 0;
    bool facingLeft = false;
    bool running = false;
};

bool ReadPlayer(PlayerView& out) {
    auto* player = Service<PlayerService>("'CharacterFollower'");
    GameObject* p = player ? player->Object() : nullptr;
    if (!p) return false;
    out.x = p->transform.Position().x;
    out.facingLeft = player->FacingLeft();
    PlayerController* pc = PlayerController::Instance();
    out.running = pc && pc->gameObject() == p && pc->State() == PlayerController::CharacterState::Run;
    return true;
}
} // namespace

void CharacterFollower::Awake() {
    if (!anim.Get()) anim = Ref<Animator>(gameObject()->GetComponentInChildren<Animator>(true));
    if (!sr.Get()) sr = Ref<SpriteRenderer>(gameObject()->GetComponentInChildren<SpriteRenderer>(true));
}

void CharacterFollower::SetPause(bool paused) {
    paused_ = paused;
    if (!paused) ChangeState(state_);
}

void CharacterFollower::Spawn() {
    paused_ = false;
    gameObject()->SetActive(true);
    SpawnOverride();
    ChangeState(CharacterState::idleA);
}

void CharacterFollower::Reset() {
    paused_ = false;
    Tweens::Kill(gameObject());
}

void CharacterFollower::ChangeState(CharacterState state) {
    state_ = state;
    const auto i = static_cast<size_t>(state);
    Animator* a = anim.Get();
    if (a && i < animationNames.size() && a->HasState(animationNames[i])) a->Play(animationNames[i], 0, 0);
}

void CharacterFollower::UpdateDirection(bool left) {
    if (SpriteRenderer* r = sr.Get()) r->flipX = left;
}

void CharacterFollower::UpdateFollower(float deltaTime) {
    if (paused_) return;
    PlayerView player;
    if (!ReadPlayer(player)) return;
    targetX_ = player.facingLeft ? player.x + DISTANCE_BEHIND_PLAYER : player.x - DISTANCE_BEHIND_PLAYER;
    const float x = transform().Position().x;
    switch (state_) {
    case CharacterState::idleA: {
        UpdateDirection(player.x < x);
        const bool behind = player.facingLeft ? x > targetX_ : x <= targetX_;
        if (behind && std::fabs(x - targetX_) > START_DISTANCE) ChangeState(CharacterState::walk);
        break;
    }
    case CharacterState::walk:
        if (player.running)
            ChangeState(CharacterState::run);
        else
            MoveCharacter(WALK_SPEED, deltaTime);
        break;
    case CharacterState::run:
        MoveCharacter(RUN_SPEED, deltaTime);
        break;
    }
}

void CharacterFollower::MoveCharacter(float moveSpeed, float deltaTime) {
    speed = moveSpeed;
    PlayerView player;
    ReadPlayer(player);
    Vec3 p = transform().Position();
    if (p.x > targetX_) {
        UpdateDirection(true);
        if (!player.facingLeft) {
            ChangeState(CharacterState::idleA);
            return;
        }
        p.x -= moveSpeed * deltaTime;
        const bool reached = p.x <= targetX_;
        if (reached) p.x = targetX_;
        transform().SetPosition(p);
        if (reached) ChangeState(CharacterState::idleA);
    } else {
        UpdateDirection(false);
        if (player.facingLeft) {
            ChangeState(CharacterState::idleA);
            return;
        }
        p.x += moveSpeed * deltaTime;
        const bool reached = p.x >= targetX_;
        if (reached) p.x = targetX_;
        transform().SetPosition(p);
        if (reached) ChangeState(CharacterState::idleA);
    }
}

} // namespace velmo
