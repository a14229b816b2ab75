#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"
#include "game/core/commands/PositionIf.h"

namespace velmo {

// A float variable := one coordinate of an actor's world (or local) position.
class SetVariableFromPosition : public Command {
public:
    VariableRef variable;
    PositionTargetObject targetObject = PositionTargetObject::Object;
    Ref<GameObject> targetTransform;
    PositionPlane targetPlane = PositionPlane::x;
    bool isLocal = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("variable", variable);
        v("targetObject", targetObject);
        v("targetTransform", targetTransform);
        v("targetPlane", targetPlane);
        v("isLocal", isLocal);
    }
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

} // namespace velmo
