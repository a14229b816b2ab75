#pragma once
#include "engine/flow/Command.h"
#include "game/core/VariableAsset.h"
#include "game/core/commands/GlobalValueHolders.h"

#include <memory>

namespace velmo {

// global variable := global variable `setOperator` value, then goes on.
class SetGlobalVariable : public Command {
public:
    std::shared_ptr<VariableAsset> varSO;
    SetOperator setOperator = SetOperator::Assign;
    GlobalValueHolders values;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("varSO", varSO);
        v("setOperator", setOperator);
        values.Fields(v);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

} // namespace velmo
