#pragma once
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"

namespace velmo {

// Waits this many seconds of scaled time (it stands still while the game is paused).
class Wait : public Command {
public:
    FloatData duration{1.0f, nullptr};

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("duration", duration);
    }
    void OnLoaded(CommandLoadContext& ctx) override {
        if (!duration.variable && duration.value < 0) ctx.Fail("'duration' must not be negative");
    }

protected:
    void OnEnter() override { ContinueAfter(duration.Value()); }
};

} // namespace velmo
