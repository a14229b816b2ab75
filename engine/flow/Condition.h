#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// A command that opens a branch of its block: the commands below it up to the next ElseIf, Else or End
// run only when EvaluateCondition is true. An else-if form (IsElseIf) closes the branch before it and is
// evaluated only when that branch's condition failed.
class Condition : public Command {
public:
    CommandRole Role() const override { return IsElseIf() ? CommandRole::ElseIf : CommandRole::If; }
    virtual bool IsElseIf() const { return false; }

protected:
    virtual bool EvaluateCondition() = 0;
    // After the result chose the branch (a once-condition records that it was met here).
    virtual void OnConditionEvaluated(bool /*result*/) {}
    void OnEnter() override;
};

} // namespace velmo
