#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/PlayerCollider.h"
#include "game/world/PlayerController.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace velmo {

// The two main characters walking as a pair, steered with the move keys in place of the player: the
// player object is hidden and carried along, so the camera, gates and interactables keep working. The
// pair never turns by input and stops against obstacles on its facing side. While control is taken or the
// game is paused it stands.
class ZuzuZizoController : public Component {
public:
    enum class CharacterState { Idle = 0, Walk = 1 };
    enum class TalkState { None = 0, Zuzu = 1, Zizo = 2 };
    using Direction = PlayerController::Direction;

    struct AnimationZizoName {
        static constexpr const char* IDLE = "altASickIdle";
        static constexpr const char* WALK = "altASickWalk";
        static constexpr const char* GLANCE = "glance";
        static constexpr const char* OPENBOOK = "openBook";
        static constexpr const char* CLOSEBOOK = "closeBook";
        static constexpr const char* RUN = "run";
        static constexpr const char* RUNTURN = "runTurn";
        static constexpr const char* BRAKE = "brake";
        static constexpr const char* WALKTURN = "walkTurn";
        static constexpr const char* OPENBOOK_ORRINDIVE = "openBookOrrindive";
        static constexpr std::array<const char*, 3> IDLE_VARIANTS = {"idleB", "idleC", "idleD"};
    };

    float speed = 1;
    Ref<Animator> animator;
    Ref<Animator> zizoAnimator;
    Ref<RigidBody> rb;
    Ref<PlayerCollider> colliderLeft;
    Ref<PlayerCollider> colliderRight;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("speed", speed);
        v("animator", animator);
        v("zizoAnimator", zizoAnimator);
        v("rb", rb);
        v("colliderLeft", colliderLeft);
        v("colliderRight", colliderRight);
    }

    CharacterState State() const { return state_; }
    TalkState GetTalkState() const { return talkState_; }
    Animator* CurrentAnimator() const { return currentAnimator_.Get(); }
    Direction CurrentDirection() const;

    void ChangeState(CharacterState state);
    // Re-enters the current state so the matching clip plays at once.
    void SetTalkState(TalkState talk);
    void SetAnimatorZizo();
    void SetAnimatorToZizoZuzu();
    void SetSpeed(float s) { speed = s; }
    void SetDirection(Direction direction);
    bool CheckIfAbleToMoveInDirection(Direction direction) const;
    void SetAnimation(const std::string& state);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const char* IdleClip() const;
    const char* WalkClip() const;
    void HandleIdle();
    void HandleWalk();

    CharacterState state_ = CharacterState::Idle;
    TalkState talkState_ = TalkState::None;
    Ref<Animator> currentAnimator_;
    Ref<SpriteRenderer> spriteRenderer_;
    std::optional<Direction> currentDirectionKey_;
};

template <> struct EnumInfo<ZuzuZizoController::TalkState> {
    using E = ZuzuZizoController::TalkState;
    static constexpr std::pair<E, const char*> values[] = {
        {E::None, "None"}, {E::Zuzu, "Zuzu"}, {E::Zizo, "Zizo"}};
};

template <> struct EnumInfo<ZuzuZizoController::CharacterState> {
    using E = ZuzuZizoController::CharacterState;
    static constexpr std::pair<E, const char*> values[] = {{E::Idle, "Idle"}, {E::Walk, "Walk"}};
};

} // namespace velmo
