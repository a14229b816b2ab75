#include "game/camera/commands/SetCameraUpdateType.h"

#include "engine/core/EnumInfo.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string SetCameraUpdateType::GetSummary() const {
    return EnumName(updateType);
}

void SetCameraUpdateType::OnEnter() {
    if (VelmoMainCamera* cam = H::Camera(*this)) cam->updateType = updateType;
    Continue();
}

} // namespace velmo
