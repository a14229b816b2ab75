#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Opens every gate of the map again for the navigator's routing.
class ResetBlockedGates : public Command {
public:
    template <class V> void Fields(V& v) { Command::Fields(v); }

protected:
    void OnEnter() override;
};

} // namespace velmo
