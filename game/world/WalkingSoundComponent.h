#pragma once
#include "engine/audio/AudioEventDescription.h"
#include "engine/audio/AudioEventInstance.h"
#include "engine/core/Component.h"

namespace velmo {

// Footsteps of a character other than the player, by the ground it last entered; its clips call WalkSound
// and RunSound. No step sounds before it stands on a surface, or before the footstep event is loaded.
class WalkingSoundComponent : public Component {
public:
    static constexpr float MAX_DISTANCE = 4;
    static constexpr float NPC_VOLUME = 0.8f;
    static constexpr float TRIGGER_WIDTH = 0.5f;
    static constexpr float TRIGGER_HEIGHT = 1.5625f;

    bool isPlayer = false;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("isPlayer", isPlayer);
    }

    float CurSurface() const { return curSurface_; }
    bool EventReady() const { return eventDescription_.IsValid(); }

    // Animation events: a step ("OnRun" 0 or 1).
    void WalkSound() { StepSound(false); }
    void RunSound() { StepSound(true); }
    void StepSound(bool run);

    void OnTriggerEnter(Collider& other) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine TakeEventDescription();

    float curSurface_ = 0;
    AudioEventDescription eventDescription_;
    AudioEventInstance instance_;
};

} // namespace velmo
