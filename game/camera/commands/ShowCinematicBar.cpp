#include "game/camera/commands/ShowCinematicBar.h"

#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string ShowCinematicBar::GetSummary() const {
    return {};
}

void ShowCinematicBar::OnEnter() {
    VelmoMainCamera* cam = H::Camera(*this);
    if (!cam) return Continue();
    if (!waitUntilFinished) {
        cam->ShowCinematicBar();
        return Continue();
    }
    cam->ShowCinematicBar([next = MakeContinuation()] { next.Continue(); });
}

} // namespace velmo
