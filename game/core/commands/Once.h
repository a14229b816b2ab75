#pragma once
#include "engine/flow/Condition.h"

#include <string>

namespace velmo {

// True the first time it is reached in a play-through: its key goes on the global once-list once the
// branch is chosen. An empty key is built as scene.flowchart.block.itemId.
class Once : public Condition {
public:
    std::string key;

    template <class V> void Fields(V& v) {
        Condition::Fields(v);
        v("key", key);
    }
    const std::string& Key() const { return key; }
    std::string GetSummary() const override { return key; }

protected:
    void OnEnter() override;
    bool EvaluateCondition() override;
    void OnConditionEvaluated(bool result) override;
};

} // namespace velmo
