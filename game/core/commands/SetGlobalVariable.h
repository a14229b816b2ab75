#pragma once
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"
#include "game/core/VariableAsset.h"

#include <memory>

namespace velmo {

// global variable := global variable `setOperator` value, then goes on.
class SetGlobalVariable : public Command {
public:
    std::shared_ptr<VariableAsset> varSO;
    SetOperator setOperator = SetOperator::Assign;
    BooleanData booleanData;
    IntegerData integerData;
    FloatData floatData;
    StringData stringData;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("varSO", varSO);
        v("setOperator", setOperator);
        v("booleanData", booleanData);
        v("integerData", integerData);
        v("floatData", floatData);
        v("stringData", stringData);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

} // namespace velmo
