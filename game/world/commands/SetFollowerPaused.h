#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Stops the follower on screen where it stands, or lets it trail again.
class SetFollowerPaused : public Command {
public:
    bool paused = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("paused", paused);
    }
    std::string GetSummary() const override { return paused ? "True" : "False"; }

protected:
    void OnEnter() override;
};

} // namespace velmo
