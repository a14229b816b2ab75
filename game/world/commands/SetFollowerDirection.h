#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Mirrors the follower on screen.
class SetFollowerDirection : public Command {
public:
    bool FlipX = false;
    bool FlipY = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("FlipX", FlipX);
        v("FlipY", FlipY);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
