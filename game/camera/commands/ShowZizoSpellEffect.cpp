#include "game/camera/commands/ShowZizoSpellEffect.h"

#include "engine/core/Log.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

void ShowZizoSpellEffect::OnEnter() {
    VelmoMainCamera* cam = CameraCommandHelpers::Camera(*this);
    ZizoSpellCameraEffect* spell = cam ? cam->zizoSpellCameraEffect.Get() : nullptr;
    if (!spell) {
        if (cam) Log::Warning("{}: the camera has no spell effect", Where());
        return Continue();
    }
    if (!waitUntilFinished) {
        spell->ShowEffect(true, false, {});
        return Continue();
    }
    spell->ShowEffect(true, false, [next = MakeContinuation()] { next.Continue(); });
}

} // namespace velmo
