#pragma once
#include "engine/flow/Condition.h"
#include "engine/flow/ValueData.h"

namespace velmo {

// Compares a variable of the flowchart with a value or another variable of the same kind.
class VariableCondition : public Condition {
public:
    VariableRef variable;
    CompareOperator compareOperator = CompareOperator::Equals;
    VariableData value;

    template <class V> void Fields(V& v) {
        Condition::Fields(v);
        v("variable", variable);
        v("compareOperator", compareOperator);
        v("value", value);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    bool EvaluateCondition() override { return variable->Evaluate(compareOperator, value.Value()); }
};

} // namespace velmo
