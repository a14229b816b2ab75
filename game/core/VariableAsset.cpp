#include "game/core/VariableAsset.h"

#include "game/core/GlobalFlowchart.h"

namespace velmo {

void VariableAsset::InitComponent(Variable& variable) const {
    variable.isConstant = isConst;
    variable.SetStartValue(StartingValueAsVariant());
    variable.ResetValue();
    variable.scope = VariableScope::Public;
}

Variable* VariableAsset::RuntimeVariable() const {
    GlobalFlowchart* g = GlobalFlowchart::Existing();
    return g ? g->GetVariable(Key()) : nullptr;
}

} // namespace velmo
