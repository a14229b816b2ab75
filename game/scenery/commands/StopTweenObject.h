#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Stops an object's moves and shakes where they are (no jump to their end).
class StopTweenObject : public Command {
public:
    Ref<GameObject> objectToMove;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("objectToMove", objectToMove);
    }
    std::string GetSummary() const override {
        GameObject* o = objectToMove.Get();
        return o ? o->name : "";
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
