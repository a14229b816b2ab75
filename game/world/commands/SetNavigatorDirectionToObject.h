#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/world/commands/CompanionCommandSupport.h"

namespace velmo {

// Turns the navigator on screen to the player or an object.
class SetNavigatorDirectionToObject : public Command {
public:
    CompanionFacingTargetType targetType = CompanionFacingTargetType::sceneObject;
    Ref<GameObject> objectTransform;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("targetType", targetType);
        v("objectTransform", objectTransform);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
