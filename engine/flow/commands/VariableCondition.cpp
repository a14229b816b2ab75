#include "engine/flow/commands/VariableCondition.h"

namespace velmo {

std::string VariableCondition::GetSummary() const {
    if (!variable) return "Error: No variable selected";
    return variable->Key() + " " + EnumName(compareOperator);
}

void VariableCondition::OnLoaded(CommandLoadContext& ctx) {
    if (!variable) ctx.Fail("needs a 'variable'");
    if (!Variable::SupportsCompare(variable->Type(), compareOperator))
        ctx.Fail(std::string("'") + EnumName(compareOperator) + "' does not compare " +
                 EnumName(variable->Type()) + " variables");
    if (!value.present) ctx.Fail("needs a 'value' to compare with");
    if (!value.CoerceTo(variable->Type()))
        ctx.Fail(std::string("'value' is ") + EnumName(value.Type()) + ", but variable '" + variable->Key() +
                 "' is " + EnumName(variable->Type()));
}

} // namespace velmo
