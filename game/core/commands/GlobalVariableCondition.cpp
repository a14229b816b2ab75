#include "game/core/commands/GlobalVariableCondition.h"

#include "engine/core/EnumInfo.h"

namespace velmo {

namespace {
VariableValue HolderValue(VariableType type, const BooleanData& b, const IntegerData& i, const FloatData& f,
                          const StringData& s) {
    switch (type) {
    case VariableType::Boolean:
        return b.Value();
    case VariableType::Integer:
        return i.Value();
    case VariableType::Float:
        return f.Value();
    case VariableType::String:
        return s.Value();
    default:
        return false;
    }
}
} // namespace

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
    return v->Evaluate(compareOperator,
                       HolderValue(v->Type(), booleanData, integerData, floatData, stringData));
}

} // namespace velmo
