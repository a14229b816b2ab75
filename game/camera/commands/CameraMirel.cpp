#include "game/camera/commands/CameraMirel.h"

#include "engine/tween/Tweens.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string CameraMirel::GetSummary() const {
    return "To " + H::Number(position.x) + ", " + H::Number(position.y) + " for " + H::Number(duration) +
           "s using " + H::EaseName(ease);
}

void CameraMirel::OnEnter() {
    VelmoMainCamera* cam = H::Camera(*this);
    if (!cam) return Continue();
    if (followPlayer)
        cam->SetToTrackPlayer();
    else
        cam->ClearTrackedObject();
    Tween t =
        Tweens::Move(cam->gameObject(), Vec3(position.x, position.y, VelmoMainCamera::CAMERA_Z), duration)
            .SetEase(ease);
    H::ContinueWhenDone(*this, MakeContinuation(), t, waitForCompletion);
}

} // namespace velmo
