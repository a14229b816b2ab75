#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Shows or hides the whole touch overlay.
class SetIngameTouchVisibility : public Command {
public:
    bool visible = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("visible", visible);
    }
    std::string GetSummary() const override { return visible ? "True" : "False"; }

protected:
    void OnEnter() override;
};

} // namespace velmo
