#pragma once
#include "engine/flow/Condition.h"

namespace velmo {

// Opens a branch that runs when save slot `slot` holds a save (an out-of-range slot holds none).
class IfSaveSlotExists : public Condition {
public:
    int slot = 0;

    template <class V> void Fields(V& v) {
        Condition::Fields(v);
        v("slot", slot);
    }
    std::string GetSummary() const override { return "Slot " + std::to_string(slot); }

protected:
    bool EvaluateCondition() override;
};

} // namespace velmo
