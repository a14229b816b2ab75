#include "game/camera/commands/HideCinematicBar.h"

#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string HideCinematicBar::GetSummary() const {
    return {};
}

void HideCinematicBar::OnEnter() {
    VelmoMainCamera* cam = H::Camera(*this);
    if (!cam) return Continue();
    if (!waitUntilFinished) {
        cam->HideCinematicBar();
        return Continue();
    }
    cam->HideCinematicBar([next = MakeContinuation()] { next.Continue(); });
}

} // namespace velmo
