#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Runs the commands below it up to End when every condition of its If failed.
class Else : public Command {
public:
    CommandRole Role() const override { return CommandRole::Else; }

protected:
    void OnEnter() override;
};

} // namespace velmo
