#pragma once
#include "engine/flow/Command.h"

namespace velmo {

// Takes the navigator off screen; optionally forgets it and its target.
class RemoveNavigator : public Command {
public:
    bool clearTargetRoom = true;
    bool setCurrentNavigatorNull = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("clearTargetRoom", clearTargetRoom);
        v("setCurrentNavigatorNull", setCurrentNavigatorNull);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
