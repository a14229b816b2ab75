#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/flow/Command.h"

namespace velmo {

// Places an object at once: each enabled axis takes pos (or adds it, isRelative), the others stay; in
// the parent's space with isLocal, else in the world.
class SetObjectPosition : public Command {
public:
    Ref<GameObject> targetObject;
    bool targetX = false, targetY = false, targetZ = false;
    Vec3 pos{0, 0, 0};
    bool isLocal = false;
    bool isRelative = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("targetObject", targetObject);
        v("targetX", targetX);
        v("targetY", targetY);
        v("targetZ", targetZ);
        v("pos", pos);
        v("isLocal", isLocal);
        v("isRelative", isRelative);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
