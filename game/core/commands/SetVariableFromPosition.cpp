#include "game/core/commands/SetVariableFromPosition.h"

#include "engine/core/GameObject.h"

namespace velmo {

void SetVariableFromPosition::OnLoaded(CommandLoadContext& ctx) {
    if (variable && variable->Type() != VariableType::Float) ctx.Fail("'variable' must be a Float variable");
}

void SetVariableFromPosition::OnEnter() {
    if (GameObject* actor = PositionActors::Find(targetObject, targetTransform.Get()); actor && variable) {
        Vec3 p = isLocal ? actor->transform.localPosition : actor->transform.Position();
        switch (targetPlane) {
        case PositionPlane::x:
            variable->SetFloat(p.x);
            break;
        case PositionPlane::y:
            variable->SetFloat(p.y);
            break;
        case PositionPlane::z:
            variable->SetFloat(p.z);
            break;
        }
    }
    Continue();
}

} // namespace velmo
