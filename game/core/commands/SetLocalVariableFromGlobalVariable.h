#pragma once
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"
#include "game/core/VariableAsset.h"

#include <memory>

namespace velmo {

// local variable := local `setOperator` the global variable's value; nothing when the kinds differ.
class SetLocalVariableFromGlobalVariable : public Command {
public:
    VariableRef localVariable;
    std::shared_ptr<VariableAsset> globalVariableSO;
    SetOperator setOperator = SetOperator::Assign;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("localVariable", localVariable);
        v("globalVariableSO", globalVariableSO);
        v("setOperator", setOperator);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
