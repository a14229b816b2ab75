#include "game/camera/commands/SetCameraBounds.h"

#include "engine/core/Log.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"
#include "game/core/MapInfo.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string SetCameraBounds::GetSummary() const {
    return "Left :" + H::Number(left) + " Right: " + H::Number(right);
}

void SetCameraBounds::OnEnter() {
    if (MapInfo* map = MapInfo::OfActiveScene()) {
        map->cameraBoundLeft = left;
        map->cameraBoundRight = right;
        map->UpdateCameraBound();
    } else {
        Log::Warning("{}: the room has no MapInfo; its bounds stay", Where());
    }
    Continue();
}

} // namespace velmo
