#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/world/AutomatedFacingController.h"

namespace velmo {

// Keeps a character facing the player or an object (adds the facing component when missing).
class EnableAutomatedFacing : public Command {
public:
    Ref<GameObject> targetObjectToControl;
    AutomatedFacingController::TargetType targetType = AutomatedFacingController::TargetType::Player;
    Ref<GameObject> targetObjetToFace;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("targetObjectToControl", targetObjectToControl);
        v("targetType", targetType);
        v("targetObjetToFace", targetObjetToFace);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
