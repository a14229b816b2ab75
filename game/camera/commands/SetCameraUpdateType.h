#pragma once
#include "engine/flow/Command.h"
#include "game/camera/VelmoMainCamera.h"

#include <string>

namespace velmo {

// Chooses the phase in which the main camera follows (physics steps or the late phase).
class SetCameraUpdateType : public Command {
public:
    VelmoMainCamera::UpdateType updateType = VelmoMainCamera::UpdateType::Fixed;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("updateType", updateType);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
