/*
 * Reads the object's position in the chosen space, changes the enabled axes and writes it back in
 * that same space; without an object it just goes on.
 */
#include "game/scenery/commands/SetObjectPosition.h"

#include "game/scenery/commands/TweenObjectPositionBase.h"

namespace velmo {

void SetObjectPosition::OnEnter() {
    if (GameObject* o = targetObject.Get()) {
        Vec3 p = isLocal ? o->transform.localPosition : o->transform.Position();
        // With value 3 and by 2, an enabled axis becomes 5 when isRelative and 2 otherwise; a
        // disabled one keeps 3.
        auto apply = [this](float& value, bool enabled, float by) {
            if (enabled) value = isRelative ? value + by : by;
        };
        apply(p.x, targetX, pos.x);
        apply(p.y, targetY, pos.y);
        apply(p.z, targetZ, pos.z);
        if (isLocal)
            o->transform.localPosition = p;
        else
            o->transform.SetPosition(p);
    }
    Continue();
}

std::string SetObjectPosition::GetSummary() const {
    GameObject* o = targetObject.Get();
    return (o ? o->name : "") + " move to " + TweenObjectPositionBase::VectorText(pos);
}

} // namespace velmo
