#include "game/scenery/BirdBehavior.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace velmo {

void BirdBehavior::Start() {
    currentState = state::Idle;
    anim = gameObject()->GetComponent<Animator>();
    StartIdle();
}

void BirdBehavior::StartIdle() {
    if (Animator* a = anim.Get())
        a->Play(Random::Value() < 0.5f ? "Bird.Bird_idleRight" : "Bird.Bird_idleLeft", 0, Random::Value());
}

void BirdBehavior::IdleDone() {
    if (Random::Value() < 0.5f)
        StartIdle();
    else if (Animator* a = anim.Get())
        a->Play("Bird.Bird_flipping", 0, 0);
}

void BirdBehavior::IdleToFly() {
    if (currentState == state::Fly) return;
    currentState = state::Fly;
    if (Animator* a = anim.Get()) a->Play("Bird.Bird_flying", 0, 0);
}

void BirdBehavior::Fly(float dt) {
    if (currentState != state::Fly) return;
    Vec3 p = transform().localPosition;
    p.x += Random::Range(FLY_MIN, FLY_MAX) * transform().localScale.x * dt;
    p.y += Random::Range(FLY_MIN, FLY_MAX) * dt;
    transform().localPosition = p;
}

void BirdBehavior::Update() {
    Fly(Time::deltaTime);
}

} // namespace velmo
