#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"

namespace velmo {

// A bird on the ground: idles facing one way or the other, now and then flips, and flies off up and
// ahead (the way its x scale points) when something scares it.
class BirdBehavior : public Component {
public:
    enum class state { Idle = 0, Fly = 1 };
    static constexpr float FLY_MIN = 0.9f;
    static constexpr float FLY_MAX = 1.5f;

    state currentState = state::Idle;
    Ref<Animator> anim;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("currentState", currentState);
    }

    // Animation events and scene events.
    void IdleToFly();
    void IdleDone();
    void Idle() {}
    // One flying step of dt seconds (nothing while idle).
    void Fly(float dt);

protected:
    void Start() override;
    void Update() override;

private:
    void StartIdle();
};

template <> struct EnumInfo<BirdBehavior::state> {
    static constexpr std::pair<BirdBehavior::state, const char*> values[] = {
        {BirdBehavior::state::Idle, "Idle"}, {BirdBehavior::state::Fly, "Fly"}};
};

} // namespace velmo
