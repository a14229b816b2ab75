#pragma once
#include "engine/flow/Command.h"
#include "game/core/GateReference.h"

namespace velmo {

// Blocks or opens a gate (and the gate it leads to) for the navigator's routing; the route is worked out
// again.
class SetGateBlock : public Command {
public:
    GateReference gateReference;
    bool block = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("gateReference", gateReference);
        v("block", block);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
