#include "game/core/commands/GlobalVariableCondition.h"

#include "engine/core/EnumInfo.h"

namespace velmo {

std::string GlobalVariableCondition::GetSummary() const {
    if (!varSO) return "Error: No variable selected";
    return varSO->Key() + " " + EnumName(compareOperator);
}

void GlobalVariableCondition::OnLoaded(CommandLoadContext& ctx) {
    if (varSO && !Variable::SupportsCompare(varSO->GetVariableType(), compareOperator))
        ctx.Fail(std::string("'") + EnumName(compareOperator) + "' does not compare " +
                 EnumName(varSO->GetVariableType()) + " variables");
}

bool GlobalVariableCondition::EvaluateCondition() {
    Variable* v = varSO ? varSO->RuntimeVariable() : nullptr;
    if (!v) return false;
    return v->Evaluate(compareOperator, values.ValueFor(v->Type()));
}

} // namespace velmo
