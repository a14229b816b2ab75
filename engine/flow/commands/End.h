#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Closes an If / ElseIf / Else structure.
class End : public Command {
public:
    CommandRole Role() const override { return CommandRole::End; }
};

} // namespace velmo
