#include "engine/flow/commands/SetVariable.h"

#include "engine/core/Log.h"
#include "engine/flow/Flowchart.h"

namespace velmo {

std::string SetVariable::GetSummary() const {
    if (!variable) return "Error: Variable not selected";
    return variable->Key() + " " + EnumName(setOperator);
}

void SetVariable::OnLoaded(CommandLoadContext& ctx) {
    if (!variable) ctx.Fail("needs a 'variable'");
    if (variable->isConstant) ctx.Fail("variable '" + variable->Key() + "' is constant");
    if (!Variable::SupportsSet(variable->Type(), setOperator))
        ctx.Fail(std::string("'") + EnumName(setOperator) + "' does not apply to " +
                 EnumName(variable->Type()) + " variables");
    if (!value.present) ctx.Fail("needs a 'value'");
    if (!value.CoerceTo(variable->Type()))
        ctx.Fail(std::string("'value' is ") + EnumName(value.Type()) + ", but variable '" + variable->Key() +
                 "' is " + EnumName(variable->Type()));
}

void SetVariable::OnEnter() {
    std::string error;
    bool ok;
    if (variable->Type() == VariableType::String) {
        VariableValue text = GetFlowchart()->SubstituteVariables(std::get<std::string>(value.Value()));
        ok = variable->Apply(setOperator, text, &error);
    } else {
        ok = variable->Apply(setOperator, value.Value(), &error);
    }
    if (!ok) Log::Warning("{}: variable '{}': {}", Where(), variable->Key(), error);
    Continue();
}

} // namespace velmo
