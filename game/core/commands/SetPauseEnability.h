#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Whether the pause menu may open (every scene change allows it again).
class SetPauseEnability : public Command {
public:
    bool enable = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("enable", enable);
    }
    std::string GetSummary() const override { return enable ? "True" : "False"; }

protected:
    void OnEnter() override;
};

} // namespace velmo
