#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Shows or hides the screen's border frame and bars at once.
class SetBorderVisibility : public Command {
public:
    bool visible = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("visible", visible);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
