#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/PlayerController.h"

#include <optional>
#include <string>
#include <utility>

namespace velmo {

// Zizo walking alone with her own clips, steered with the move keys in place of the hidden player, whom
// she carries along (place and facing). While control is taken or the game is paused she stands.
class ZizoController : public Component {
public:
    enum class CharacterState { Idle = 0, Walk = 1, Glance = 2 };
    using Direction = PlayerController::Direction;
    static constexpr float WALK_SPEED = 1.0f;
    struct AnimationZizoName {
        static constexpr const char* IDLE = "altAIdle";
        static constexpr const char* WALK = "altAWalk";
        static constexpr const char* GLANCE = "glance";
    };

    Ref<Animator> anim;
    bool disableChangeDirection = false;
    Ref<RigidBody> rb;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("anim", anim);
        v("disableChangeDirection", disableChangeDirection);
        v("rb", rb);
    }

    CharacterState State() const { return state_; }
    Direction CurrentDirection() const;
    // Also the only way into Glance.
    void ChangeState(CharacterState state);
    void SetDirection(Direction direction);
    void SetAnimation(const std::string& state);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetVelocity(float x);

    CharacterState state_ = CharacterState::Idle;
    Ref<SpriteRenderer> sr_;
    std::optional<Direction> currentDirectionKey_;
};

template <> struct EnumInfo<ZizoController::CharacterState> {
    using E = ZizoController::CharacterState;
    static constexpr std::pair<E, const char*> values[] = {
        {E::Idle, "Idle"}, {E::Walk, "Walk"}, {E::Glance, "Glance"}};
};

} // namespace velmo
