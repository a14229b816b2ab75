#include "game/camera/CanvasCameraFinder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/camera/CameraRegister.h"

namespace velmo {

void CanvasCameraFinder::Awake() {
    thisCanvas = Ref<Canvas>(gameObject()->GetComponent<Canvas>());
    if (!thisCanvas) Log::Error("CanvasCameraFinder on '{}': the object has no Canvas", gameObject()->name);
}

void CanvasCameraFinder::Start() {
    Canvas* canvas = thisCanvas.Get();
    Camera* camera = CameraRegister::GetCameraID(targetCameraID);
    if (canvas && camera) canvas->worldCamera = Ref<Camera>(camera);
}

} // namespace velmo
