#include "game/camera/commands/HideAllBorder.h"

#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string HideAllBorder::GetSummary() const {
    return {};
}

void HideAllBorder::OnEnter() {
    VelmoMainCamera* cam = H::Camera(*this);
    if (!cam) return Continue();
    if (!waitUntilFinished) {
        cam->HideBorder();
        return Continue();
    }
    cam->HideBorder([next = MakeContinuation()] { next.Continue(); });
}

} // namespace velmo
