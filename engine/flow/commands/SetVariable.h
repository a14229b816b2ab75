#pragma once
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"

namespace velmo {

// variable := variable `setOperator` value. Text values have {$key} substituted first.
class SetVariable : public Command {
public:
    VariableRef variable;
    SetOperator setOperator = SetOperator::Assign;
    VariableData value;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("variable", variable);
        v("setOperator", setOperator);
        v("value", value);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

} // namespace velmo
