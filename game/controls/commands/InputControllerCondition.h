#pragma once
#include "engine/flow/Condition.h"
#include "game/core/VelmoMainManager.h"

namespace velmo {

// True when the last input came from this platform's controls (always Mobile on this build).
class InputControllerCondition : public Condition {
public:
    VelmoMainManager::Platform inputControllerType = VelmoMainManager::Platform::Pc;

    template <class V> void Fields(V& v) {
        Condition::Fields(v);
        v("inputControllerType", inputControllerType);
    }
    std::string GetSummary() const override { return EnumName(inputControllerType); }

protected:
    bool EvaluateCondition() override;
};

class InputControllerIf : public InputControllerCondition {};

class InputControllerElseIf : public InputControllerCondition {
public:
    bool IsElseIf() const override { return true; }
};

} // namespace velmo
