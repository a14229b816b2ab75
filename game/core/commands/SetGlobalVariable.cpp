#include "game/core/commands/SetGlobalVariable.h"

#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/flow/Flowchart.h"

namespace velmo {

std::string SetGlobalVariable::GetSummary() const {
    if (!varSO) return "Error: Variable not selected";
    static const char* ops[] = {" = ", " =! ", " += ", " -= ", " *= ", " /= "};
    return varSO->Key() + ops[static_cast<int>(setOperator)];
}

void SetGlobalVariable::OnLoaded(CommandLoadContext& ctx) {
    if (varSO && !Variable::SupportsSet(varSO->GetVariableType(), setOperator))
        ctx.Fail(std::string("'") + EnumName(setOperator) + "' does not set " +
                 EnumName(varSO->GetVariableType()) + " variables");
}

void SetGlobalVariable::OnEnter() {
    if (Variable* v = varSO ? varSO->RuntimeVariable() : nullptr) {
        VariableValue rhs =
            v->Type() == VariableType::String
                ? VariableValue(GetFlowchart()->SubstituteVariables(values.stringData.Value()))
                : values.ValueFor(v->Type());
        std::string error;
        if (!v->Apply(setOperator, rhs, &error)) Log::Warning("{}: {}", Where(), error);
    }
    Continue();
}

} // namespace velmo
