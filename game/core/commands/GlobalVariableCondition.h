#pragma once
#include "engine/flow/Condition.h"
#include "game/core/VariableAsset.h"
#include "game/core/commands/GlobalValueHolders.h"

#include <memory>

namespace velmo {

// Compares a global variable with a value of its kind (a literal or a variable of this flowchart).
class GlobalVariableCondition : public Condition {
public:
    std::shared_ptr<VariableAsset> varSO;
    CompareOperator compareOperator = CompareOperator::Equals;
    GlobalValueHolders values;

    template <class V> void Fields(V& v) {
        Condition::Fields(v);
        v("varSO", varSO);
        v("compareOperator", compareOperator);
        values.Fields(v);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    // No variable (no asset, or no global flowchart of that key) is false.
    bool EvaluateCondition() override;
};

class GlobalIf : public GlobalVariableCondition {};

class GlobalElseIf : public GlobalVariableCondition {
public:
    bool IsElseIf() const override { return true; }
};

} // namespace velmo
