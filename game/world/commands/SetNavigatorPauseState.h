#pragma once
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"

namespace velmo {

// Pauses the navigator on screen (it keeps its pose), or lets it go on from standing.
class SetNavigatorPauseState : public Command {
public:
    BooleanData pause;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("pause", pause);
    }
    std::string GetSummary() const override { return pause.Value() ? "true" : "false"; }

protected:
    void OnEnter() override;
};

} // namespace velmo
