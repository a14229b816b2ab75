#include "game/camera/commands/MoveCameraX.h"

#include "engine/tween/Tweens.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string MoveCameraX::GetSummary() const {
    return "To " + H::Number(position) + " for " + H::Number(duration) + "s using " + H::EaseName(ease);
}

void MoveCameraX::OnEnter() {
    VelmoMainCamera* cam = H::Camera(*this);
    if (!cam) return Continue();
    if (followPlayer)
        cam->SetToTrackPlayer();
    else
        cam->ClearTrackedObject();
    Tween t = Tweens::MoveX(cam->gameObject(), position, duration).SetEase(ease);
    H::ContinueWhenDone(*this, MakeContinuation(), t, waitForCompletion);
}

} // namespace velmo
