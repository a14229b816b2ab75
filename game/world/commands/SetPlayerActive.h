#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Shows or hides the player object.
class SetPlayerActive : public Command {
public:
    bool active = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("active", active);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
