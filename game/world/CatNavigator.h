#pragma once
#include "engine/audio/AudioEmitter.h"
#include "game/world/CharacterNavigator.h"

#include <array>
#include <string>

namespace velmo {

// The cat guide: walks like a human guide but grows cautious when the player lags, sits when the player is
// far, fidgets while idle and purrs. Transition clips end through their animation events (StartIdle,
// StartWalk); no state logic runs while one plays.
class CatNavigator : public CharacterNavigator {
public:
    enum class State { idle = 0, walk = 1, sit = 2, cautious = 3, tickled = 4 };
    static constexpr const char* ANIM_WALK = "walk";
    static constexpr const char* ANIM_IDLE = "idleA";
    static constexpr std::array<const char*, 2> ANIM_IDLE_VARIANTS = {"idleB", "idleC"};
    static constexpr const char* ANIM_SIT = "sitLick";
    static constexpr const char* ANIM_STRETCH = "stretch";
    static constexpr const char* ANIM_CAUTIOUS = "cautious";
    static constexpr const char* ANIM_TRANS_WALKTOIDLE = "walkToIdle";
    static constexpr const char* ANIM_TRANS_IDLETOWALK = "idleToWalk";
    static constexpr const char* ANIM_TRANS_SITTOIDLE = "sitToIdle";
    static constexpr const char* ANIM_TRANS_SITTOWALK = "sitToWalk";
    static constexpr const char* ANIM_TICKLED = "idleA";
    static constexpr float IDLE_TIMER_TO_VARIANT = 6.0f;
    static constexpr float TIMER_LIMIT_CAUTIOUS = 2.5f;

    std::string sound_purr;
    Ref<AudioEmitter> studioEventEmitter;

    template <class V> void Fields(V& v) {
        CharacterNavigator::Fields(v);
        v("sound_purr", sound_purr);
        v("studioEventEmitter", studioEventEmitter);
    }

    State GetState() const { return state_; }
    bool IsTransitioning() const { return isTransitioning_; }
    float IdleTimer() const { return idleTimer_; }
    float CautiousTimer() const { return cautiousTimer_; }

    virtual void ChangeStateToWalk();

    // Animation events of the cat's clips.
    void StartIdle();
    void StartWalk();
    void ResetTimerIdle(float t) { idleTimer_ = t; }
    void PlaySound_Purr();
    void ChangeStateToTickled();

    void SpawnOverride() override;
    void UpdateOverride(float deltaTime) override;
    void ChangeStateToIdle(bool forceAnimation) override;
    void Pause() override;

protected:
    // The transition clips; the admiral swaps in its own from a later chapter.
    virtual const char* WalkToIdleClip() const { return ANIM_TRANS_WALKTOIDLE; }
    virtual const char* SitToIdleClip() const { return ANIM_TRANS_SITTOIDLE; }
    virtual const char* SitToWalkClip() const { return ANIM_TRANS_SITTOWALK; }
    virtual const char* IdleToWalkClip() const { return ANIM_TRANS_IDLETOWALK; }

private:
    // Plays a transition clip; false (nothing played) when the animator lacks it, so the caller ends the
    // transition at once instead of waiting for an event that never comes.
    bool PlayTransition(const char* clip);

    State state_ = State::idle;
    bool isTransitioning_ = false;
    float idleTimer_ = 0;
    float cautiousTimer_ = 0;
};

} // namespace velmo
