#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Puts an object where the current follower stands, facing the way the follower faces.
class SetObjectPositionToFollower : public Command {
public:
    Ref<GameObject> targetObject;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("targetObject", targetObject);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
