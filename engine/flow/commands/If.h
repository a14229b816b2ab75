#pragma once
#include "engine/flow/commands/VariableCondition.h"

namespace velmo {

// Opens a branch that runs when the comparison holds.
class If : public VariableCondition {};

} // namespace velmo
