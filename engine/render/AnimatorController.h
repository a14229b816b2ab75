#pragma once
#include "engine/core/Asset.h"
#include "engine/core/EnumInfo.h"
#include "engine/render/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo {

enum class AnimatorParameterType { Bool, Trigger, Float, Int };
template <> struct EnumInfo<AnimatorParameterType> {
    static constexpr std::pair<AnimatorParameterType, const char*> values[] = {
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Trigger, "Trigger"},
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Int, "Int"}};
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
template <> struct EnumInfo<AnimatorConditionMode> {
    static constexpr std::pair<AnimatorConditionMode, const char*> values[] = {
        {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"}};
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0; // bools: non-zero is true
    template <class V> void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("default", defaultValue);
    }
};

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1; // resolved at load
    template <class V> void Fields(V& v) {
        v("parameter", parameter);
        v("mode", mode);
        v("threshold", threshold);
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    template <class V> void Fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
    }
};

// From a state (or from any state when `from` is empty) to another, when every condition holds and, with
// hasExitTime, once the state has played `exitTime` of its clip (1 = its end). Transitions are immediate.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    int fromIndex = -1; // resolved at load; -1 = any state
    int toIndex = -1;
    template <class V> void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("conditions", conditions);
        v("hasExitTime", hasExitTime);
        v("exitTime", exitTime);
    }
};

// The animation set of an animator: named states playing clips, parameters and transitions.
// {"type": "AnimatorController", "defaultState": "idle", "states": [{"name": "idle", "clip":
// "Anim/Boy_idle"}],
//  "parameters": [{"name": "isCritical", "type": "Bool"}], "transitions": [{"from": "idleB", "to": "idle",
//  "hasExitTime": true}]}
class AnimatorController : public Asset {
public:
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("defaultState", defaultState);
        v("states", states);
        v("parameters", parameters);
        v("transitions", transitions);
    }
    void OnLoaded(LoadContext& ctx) override;
    // Checks names and resolves indices; also for controllers built in code. Throws ContentError.
    void Validate(const std::string& where);

    // By exact name, else by the part after the last '.' ("Base Layer.walk"); -1 when missing.
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    int DefaultStateIndex() const { return defaultIndex_; }

private:
    int defaultIndex_ = 0;
};

} // namespace velmo
