#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// A new play-through record and a clean game (universal values kept).
class ResetGame : public Command {
protected:
    void OnEnter() override;
};

} // namespace velmo
