#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Switches the weather on or off.
class SetWeatherManager : public Command {
public:
    bool active = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("active", active);
    }
    std::string GetSummary() const override { return active ? "True" : "False"; }

protected:
    void OnEnter() override;
};

} // namespace velmo
