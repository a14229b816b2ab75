#include "game/camera/commands/CameraCenterToPlayerImmediately.h"

#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string CameraCenterToPlayerImmediately::GetSummary() const {
    return {};
}

void CameraCenterToPlayerImmediately::OnEnter() {
    if (VelmoMainCamera* cam = H::Camera(*this)) cam->CenterCameraToPlayerImmediately();
    Continue();
}

} // namespace velmo
