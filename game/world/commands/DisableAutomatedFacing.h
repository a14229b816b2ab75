#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Stops a character turning by itself.
class DisableAutomatedFacing : public Command {
public:
    Ref<GameObject> targetObjectToControl;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("targetObjectToControl", targetObjectToControl);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
