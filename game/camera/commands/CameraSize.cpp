#include "game/camera/commands/CameraSize.h"

#include "engine/core/Log.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string CameraSize::GetSummary() const {
    return "Zoom To " + H::Number(size) + " for " + H::Number(duration) + "s using " + H::EaseName(ease);
}

void CameraSize::OnEnter() {
    VelmoMainCamera* cam = H::Camera(*this);
    if (!cam) return Continue();
    if (!(size > 0)) {
        Log::Warning("{}: a size of {} is no zoom; the camera stays", Where(), size);
        return Continue();
    }
    H::ContinueWhenDone(*this, MakeContinuation(), cam->TweenSize(size, duration, ease), waitForCompletion);
}

} // namespace velmo
