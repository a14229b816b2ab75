#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/FollowerType.h"

#include <string>
#include <utility>
#include <vector>

namespace velmo {

// A companion who trails the player: half a unit behind, catching up at walking or running pace, only in
// the direction the player faces, never overtaking that point; standing, it faces the player. Lives for
// the whole run under the follower manager; inactive until shown. Scene content and tweens may move it:
// its own update only ever changes x.
class CharacterFollower : public Component {
public:
    enum class CharacterState { idleA = 0, walk = 1, run = 2 };
    static constexpr float DISTANCE_BEHIND_PLAYER = 0.5f;
    // Standing, it sets off only when farther than this from its point.
    static constexpr float START_DISTANCE = 0.4f;
    static constexpr float WALK_SPEED = 1.0f;
    static constexpr float RUN_SPEED = 2.5f;

    FollowerType followerType = FollowerType::None;
    float speed = 1;
    Ref<SpriteRenderer> sr;
    Ref<Animator> anim;
    Vec3 defaultRelativePosToPlayer{-0.6f, 0, 0};
    std::vector<std::string> animationNames{"idleA", "walk", "run"};

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("followerType", followerType);
        v("speed", speed);
        v("sr", sr);
        v("anim", anim);
        v("defaultRelativePosToPlayer", defaultRelativePosToPlayer);
        v("paused", paused_);
        v("animationNames", animationNames);
    }

    FollowerType GetFollowerType() const { return followerType; }
    SpriteRenderer* GetSpriteRenderer() const { return sr.Get(); }
    Animator* Anim() const { return anim.Get(); }
    Vec3 DefaultRelativePosToPlayer() const { return defaultRelativePosToPlayer; }
    CharacterState State() const { return state_; }
    float TargetX() const { return targetX_; }
    bool Paused() const { return paused_; }

    // Unpausing replays the current state's animation.
    void SetPause(bool paused);
    // Shown: unpaused, activated, its own start, standing.
    void Spawn();
    // Unpaused and every tween on it ended (not completed).
    void Reset();
    // One frame; the manager calls it while this follower is shown.
    void UpdateFollower(float deltaTime);

    // Records the state and plays its animation.
    virtual void ChangeState(CharacterState state);
    // Towards the point behind the player at this speed; stops at it, or when the player faces the other way.
    virtual void MoveCharacter(float speed, float deltaTime);
    // Mirrored exactly when facing left.
    virtual void UpdateDirection(bool left);
    // Called by Spawn before the state resets: a follower's own start.
    virtual void SpawnOverride() {}

protected:
    void Awake() override;

private:
    float targetX_ = 0;
    bool paused_ = false;
    CharacterState state_ = CharacterState::idleA;
};

} // namespace velmo
