#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Sets the global weather level; the weather is rebuilt now, or by the next room set-up.
class SetWeatherLevel : public Command {
public:
    int level = 0;
    bool updateImmediately = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("level", level);
        v("updateImmediately", updateImmediately);
    }
    std::string GetSummary() const override { return std::to_string(level); }

protected:
    void OnEnter() override;
};

} // namespace velmo
