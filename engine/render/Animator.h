#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimatorController.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace velmo {

class SpriteRenderer;

enum class AnimatorUpdateMode { Normal, UnscaledTime };
template <> struct EnumInfo<AnimatorUpdateMode> {
    static constexpr std::pair<AnimatorUpdateMode, const char*> values[] = {
        {AnimatorUpdateMode::Normal, "Normal"}, {AnimatorUpdateMode::UnscaledTime, "UnscaledTime"}};
};

// Plays the states of its controller on one layer (layer 0) and poses its object: the sprite of the
// SpriteRenderer beside it, the local position, the sprite colour and material floats. Advanced each frame
// after the routines (scaled time, or unscaled with updateMode UnscaledTime), times `speed`.
// Each pass over a clip fires its events once, in time order, including those at the very start of a
// state that was just entered; a state's end (each loop wrap, or the end of a clip that does not loop)
// is reported to the end listeners.
class Animator : public Component {
public:
    using EndListener = std::function<void(Animator& animator, const std::string& state)>;

    std::shared_ptr<AnimatorController> controller;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("controller", controller);
        v("speed", speed);
        v("updateMode", updateMode);
    }

    // Enters the state at this point of its clip (0 = its start, 1 = its end). Only layer 0 exists;
    // an unknown state or layer is logged and leaves the animator as it was.
    void Play(const std::string& state, int layer = 0, float normalizedTime = 0);
    // Advances by deltaTime seconds (times `speed`) and applies the pose now; Update(0) right after
    // Play shows the state's first pose in the same frame.
    void Update(float deltaTime);

    // Swaps the animation set; the animator restarts in the new set's default state.
    void SetController(std::shared_ptr<AnimatorController> c);
    const std::shared_ptr<AnimatorController>& RuntimeController() const { return controller; }

    bool HasState(const std::string& state) const;
    // "" while nothing plays.
    const std::string& CurrentStateName() const;
    const std::string& CurrentClipName() const;
    bool IsInState(const std::string& state) const;
    // Time in the state over its clip's length: past 1 once a pass is over (whole passes for loops).
    float NormalizedTime() const;
    float CurrentClipLength() const;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    int AddEndListener(EndListener listener);
    void RemoveEndListener(int id);

protected:
    using Component::Update;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    void Bind();
    void Enter(int state, double normalizedTime);
    void Advance(double dt);
    // Fires the events and end reports of [from, to] of the current state; false when a callback played
    // another state (the rest of the span no longer applies).
    bool FireSpan(double from, double to);
    bool FireEvents(const AnimationClip& clip, double a, bool inclusive, double b);
    bool NotifyEnd();
    void InvokeEvent(const AnimationEvent& e, const AnimationClip& clip);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    bool Applies(const AnimatorTransition& t) const;
    void ApplyPose();
    int ParamIndex(const std::string& name, AnimatorParameterType type, bool warn) const;
    const AnimationClip* Clip() const;

    const AnimatorController* bound_ = nullptr;
    std::vector<float> params_;
    int state_ = -1;
    double time_ = 0;
    bool fresh_ = false;
    bool endNotified_ = false;
    uint64_t serial_ = 0;
    std::vector<std::pair<int, EndListener>> endListeners_;
    int nextListenerId_ = 1;
    Ref<SpriteRenderer> renderer_;
    std::set<std::string> warned_;
    int32_t systemIndex_ = -1;
};

} // namespace velmo
