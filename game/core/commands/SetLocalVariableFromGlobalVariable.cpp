#include "game/core/commands/SetLocalVariableFromGlobalVariable.h"

#include "engine/core/Log.h"

namespace velmo {

void SetLocalVariableFromGlobalVariable::OnEnter() {
    Variable* global = globalVariableSO ? globalVariableSO->RuntimeVariable() : nullptr;
    if (localVariable && global && global->Type() == localVariable->Type()) {
        std::string error;
        if (!localVariable->Apply(setOperator, global->Value(), &error))
            Log::Warning("{}: {}", Where(), error);
    }
    Continue();
}

} // namespace velmo
