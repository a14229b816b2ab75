#include "game/camera/commands/SetRiftDetectedEffect.h"

#include "engine/core/Log.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

void SetRiftDetectedEffect::OnEnter() {
    VelmoMainCamera* cam = CameraCommandHelpers::Camera(*this);
    if (RiftDetectedCameraEffect* rift = cam ? cam->riftDetectedCameraEffect.Get() : nullptr) {
        if (visible)
            rift->Show(transition);
        else
            rift->Hide(transition);
    } else if (cam) {
        Log::Warning("{}: the camera has no rift sense", Where());
    }
    Continue();
}

} // namespace velmo
