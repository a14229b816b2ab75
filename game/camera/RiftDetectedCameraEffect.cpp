#include "game/camera/RiftDetectedCameraEffect.h"

namespace velmo {

void RiftDetectedCameraEffect::Show(bool transition) {
    if (ZizoSpellCameraEffect* spell = zizoSpellCameraEffect.Get()) spell->ShowEffect(transition, true, {});
    if (CameraFilter* g = glitch.Get()) g->SetEnabled(true);
}

void RiftDetectedCameraEffect::Hide(bool transition) {
    if (CameraFilter* g = glitch.Get()) g->SetEnabled(false);
    if (ZizoSpellCameraEffect* spell = zizoSpellCameraEffect.Get()) spell->Hide(transition);
}

} // namespace velmo
