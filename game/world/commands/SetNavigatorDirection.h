#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Turns the navigator on screen (mirrored = facing left).
class SetNavigatorDirection : public Command {
public:
    bool flipX = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("flipX", flipX);
    }
    std::string GetSummary() const override { return flipX ? "True" : "False"; }

protected:
    void OnEnter() override;
};

} // namespace velmo
