#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/NavigatorTarget.h"
#include "game/core/NavigatorType.h"

namespace velmo {

// A navigator character: walks ahead of the player to the place the navigator manager gives it (the exit
// gate of this room on the route, or the target object in the target room), waits while the player lags
// behind or stands on the wrong side, and on arrival faces the target and broadcasts
// "Navigator_<type>_Arrived". Lives for the whole run under the manager; inactive until shown.
class CharacterNavigator : public Component {
public:
    static constexpr float DISTANCE_LIMIT_TO_PLAYER_FOR_IDLE = 0.7f;
    static constexpr float DISTANCE_LIMIT_TO_PLAYER_FOR_SIT = 3.8f;
    static constexpr float DISTANCE_LIMIT_TO_TARGET_FOR_IDLE = 0.01f;
    static constexpr float TIMER_LIMIT_FAR_FOM_PLAYER = 1.0f;

    NavigatorType navigatorType = NavigatorType::None;
    float speed = 1;
    Ref<Animator> anim;
    Ref<SpriteRenderer> sr;
    Vec3 defaultRelativePosToPlayer{0.6f, 0, 0};

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("navigatorType", navigatorType);
        v("speed", speed);
        v("anim", anim);
        v("sr", sr);
        v("defaultRelativePosToPlayer", defaultRelativePosToPlayer);
    }

    NavigatorType GetNavigatorType() const { return navigatorType; }
    Animator* Anim() const { return anim.Get(); }
    SpriteRenderer* Sr() const { return sr.Get(); }
    Vec3 DefaultRelativePosToPlayer() const { return defaultRelativePosToPlayer; }
    NavigatorTarget* Target() const { return target_.Get(); }
    bool IsPaused() const { return isPaused_; }
    float TimerFarFromPlayer() const { return timerFarFromPlayer_; }
    // "Navigator_" + the type's name + "_Arrived".
    std::string ArrivalMessage() const;

    // The manager deactivates every character when it is made.
    void Init();
    // Shown: activated, target chosen, its own start.
    void Spawn();
    // The place to walk to in the loaded rooms; the manager calls it whenever the route changes.
    void UpdateTarget();
    // For scene content that drives a navigator itself: one frame unless paused.
    void UpdateDefault();

    bool CheckIfNeedToMove() const;
    bool CheckIfPlayerInFrontOrNearNavigator() const;
    // The standing point of the target nearest to the navigator (the first of equally near ones).
    Vec3 GetNearestTargetPos(const NavigatorTarget& t) const;
    bool CheckIfArrivedOnTarget(Vec3 point) const;
    // Faces the target object itself (unchanged when exactly level with it).
    void SetDirectionToTarget();

    // Called right after Spawn: the state machine's start.
    virtual void SpawnOverride() {}
    // One frame of the state machine; the manager calls it while this navigator is shown and not paused.
    virtual void UpdateOverride(float /*deltaTime*/) {}
    // One step towards the standing point; arrives (snaps, faces the target, broadcasts) within 0.01.
    virtual void MoveCharacter(float deltaTime);
    // Mirrored exactly when not facing right.
    virtual void UpdateDirection(bool right);
    // Back to standing; also unpauses.
    virtual void ChangeStateToIdle(bool forceAnimation);
    // Keeps its pose and ignores the player until ChangeStateToIdle.
    virtual void Pause();

protected:
    void Awake() override;
    // The player's x, or the navigator's own when there is no player (it then never waits for one).
    float PlayerX() const;
    // The lag clock of a walking navigator: reset while the player is ahead or near, else it runs; true
    // while the navigator may still walk.
    bool TickLag(float deltaTime);
    void PlayState(const char* state, bool updateNow = false);

    bool isPaused_ = false;
    float timerFarFromPlayer_ = 0;

private:
    Ref<NavigatorTarget> target_;
};

} // namespace velmo
