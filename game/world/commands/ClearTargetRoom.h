#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// The navigator has nowhere to lead to any more.
class ClearTargetRoom : public Command {
public:
    template <class V> void Fields(V& v) { Command::Fields(v); }

protected:
    void OnEnter() override;
};

} // namespace velmo
