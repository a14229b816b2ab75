#include "engine/render/AnimatorController.h"

#include "engine/core/ContentError.h"
#include "engine/core/LoadContext.h"

namespace velmo {

void AnimatorController::Validate(const std::string& where) {
    if (states.empty()) throw ContentError(where + ": an animator controller needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        const auto& s = states[i];
        const std::string at = where + ": states[" + std::to_string(i) + "]";
        if (s.name.empty()) throw ContentError(at + ": 'name' must be set");
        for (size_t j = 0; j < i; ++j)
            if (states[j].name == s.name)
                throw ContentError(at + ": the state '" + s.name + "' is named twice");
        if (!s.clip) throw ContentError(at + ": state '" + s.name + "' needs a 'clip'");
        if (!(s.speed >= 0)) throw ContentError(at + ": 'speed' must not be negative");
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name.empty())
            throw ContentError(where + ": parameters[" + std::to_string(i) + "]: 'name' must be set");
        for (size_t j = 0; j < i; ++j)
            if (parameters[j].name == parameters[i].name)
                throw ContentError(where + ": the parameter '" + parameters[i].name + "' is declared twice");
    }
    defaultIndex_ = 0;
    if (!defaultState.empty()) {
        defaultIndex_ = FindState(defaultState);
        if (defaultIndex_ < 0)
            throw ContentError(where + ": field 'defaultState': there is no state '" + defaultState + "'");
    }
    for (size_t i = 0; i < transitions.size(); ++i) {
        auto& t = transitions[i];
        const std::string at = where + ": transitions[" + std::to_string(i) + "]";
        t.fromIndex = t.from.empty() ? -1 : FindState(t.from);
        if (!t.from.empty() && t.fromIndex < 0)
            throw ContentError(at + ": there is no state '" + t.from + "'");
        t.toIndex = FindState(t.to);
        if (t.toIndex < 0) throw ContentError(at + ": there is no state '" + t.to + "'");
        if (!t.hasExitTime && t.conditions.empty())
            throw ContentError(at + ": a transition needs conditions or an exit time");
        if (t.hasExitTime && !(t.exitTime >= 0)) throw ContentError(at + ": 'exitTime' must not be negative");
        for (auto& c : t.conditions) {
            c.parameterIndex = FindParameter(c.parameter);
            if (c.parameterIndex < 0)
                throw ContentError(at + ": there is no parameter '" + c.parameter + "'");
            const auto type = parameters[static_cast<size_t>(c.parameterIndex)].type;
            const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
            const bool flagMode =
                c.mode == AnimatorConditionMode::If || c.mode == AnimatorConditionMode::IfNot;
            if (flag != flagMode)
                throw ContentError(at + ": mode '" + EnumName(c.mode) + "' does not fit the parameter '" +
                                   c.parameter + "'");
        }
    }
}

void AnimatorController::OnLoaded(LoadContext& ctx) {
    Validate("file '" + ctx.file + "'");
}

int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    if (auto dot = name.rfind('.'); dot != std::string::npos) {
        const std::string tail = name.substr(dot + 1);
        for (size_t i = 0; i < states.size(); ++i)
            if (states[i].name == tail) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

} // namespace velmo
