#pragma once
#include "engine/flow/commands/VariableCondition.h"

namespace velmo {

// Closes the branch above and opens one that runs when every condition above failed and this one holds.
class ElseIf : public VariableCondition {
public:
    bool IsElseIf() const override { return true; }
};

} // namespace velmo
