#include "game/camera/commands/CameraFollowPlayer.h"

#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string CameraFollowPlayer::GetSummary() const {
    return followPlayer ? "True" : "False";
}

void CameraFollowPlayer::OnEnter() {
    if (VelmoMainCamera* cam = H::Camera(*this)) {
        if (followPlayer)
            cam->SetToTrackPlayer();
        else
            cam->ClearTrackedObject();
    }
    Continue();
}

} // namespace velmo
