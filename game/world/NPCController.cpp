#include "game/world/NPCController.h"

#include "engine/core/Time.h"

namespace velmo {

NPCController* NPCController::Of(const Ref<GameObject>& npc) {
    GameObject* go = npc.Get();
    return go ? go->GetComponent<NPCController>() : nullptr;
}

void NPCController::Awake() {
    sr_ = Ref<SpriteRenderer>(gameObject()->GetComponent<SpriteRenderer>());
    anim_ = Ref<Animator>(gameObject()->GetComponent<Animator>());
    if (SpriteRenderer* r = sr_.Get()) isFacingLeft_ = r->flipX;
    if (isPatrolling) {
        SetPatrollingPosition(patrollingPos, patrolingPosIsRelative);
        Play(move);
    }
    orrindiveFlower.Init(*gameObject());
}

void NPCController::Play(const std::string& state) {
    if (Animator* a = anim_.Get(); a && !state.empty() && a->HasState(state)) a->Play(state);
}

void NPCController::Face(bool left) {
    isFacingLeft_ = left;
    if (SpriteRenderer* r = sr_.Get()) r->flipX = left;
}

void NPCController::SetPatrollingPosition(const std::vector<float>& positions, bool relative) {
    std::vector<float> points = positions;
    if (relative) {
        const float x = transform().Position().x;
        for (float& p : points)
            p += x;
    }
    patrollingPos = std::move(points);
    patrolingPosIsRelative = false;
    currentTarget_ = 0;
    UpdateDirection();
}

void NPCController::UpdateDirection() {
    if (!HasPoint()) return;
    const float x = transform().Position().x, point = patrollingPos[static_cast<size_t>(currentTarget_)];
    // Standing on the point keeps the facing, so a single-point patrol does not turn on the spot.
    if (x == point) {
        trueSpeed_ = isFacingLeft_ ? -speed : speed;
        return;
    }
    Face(x > point);
    trueSpeed_ = x > point ? -speed : speed;
}

void NPCController::StartWait() {
    isWait_ = true;
    waitTimer_ = waitDelay;
    Play(wait);
    UpdateTarget();
}

void NPCController::EndWait() {
    UpdateDirection();
    isWait_ = false;
    Play(move);
}

void NPCController::UpdateTarget() {
    if (patrollingPos.empty()) return;
    currentTarget_ = currentTarget_ + 1 >= static_cast<int>(patrollingPos.size()) ? 0 : currentTarget_ + 1;
}

void NPCController::SetPatrolling(bool patrolling) {
    isPatrolling = patrolling;
    currentTarget_ = 0;
    if (!patrolling) return;
    SetPatrollingPosition(patrollingPos, patrolingPosIsRelative);
    isWait_ = false;
    Play(move);
}

void NPCController::SetPaused(bool paused) {
    SetEnabled(!paused);
    if (!isPatrolling) return;
    if (paused)
        Play(wait);
    else if (!isWait_)
        Play(move);
}

void NPCController::Update() {
    if (!isPatrolling || !HasPoint()) return;
    const float dt = Time::deltaTime;
    if (isWait_) {
        // A rest of 0 or less ends at once rather than never.
        waitTimer_ -= dt;
        if (waitTimer_ <= 0) EndWait();
        return;
    }
    const float point = patrollingPos[static_cast<size_t>(currentTarget_)];
    const bool right = trueSpeed_ > 0;
    if (right)
        Face(false);
    else
        Face(true);
    auto reached = [&](float x) { return right ? x >= point : x <= point; };
    Vec3 p = transform().Position();
    if (!reached(p.x)) {
        p.x += trueSpeed_ * dt;
        // Arrival snaps to the point: no overshoot to walk back from after the rest.
        if (reached(p.x)) p.x = point;
        transform().SetPosition(p);
    }
    if (reached(p.x)) StartWait();
}

} // namespace velmo
