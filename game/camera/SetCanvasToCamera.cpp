#include "game/camera/SetCanvasToCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace velmo {

void SetCanvasToCamera::SetCameraType(VelmoMainCamera::CameraType type) {
    cameraType = type;
    UpdateCanvas();
}

void SetCanvasToCamera::UpdateCanvas() {
    auto* canvas = gameObject()->GetComponent<Canvas>();
    if (!canvas) {
        Log::Error("SetCanvasToCamera on '{}': the object has no Canvas", gameObject()->name);
        return;
    }
    VelmoMainCamera* main = VelmoMainCamera::Instance();
    Camera* camera = main ? main->GetCamera(cameraType) : nullptr;
    if (!camera)
        Log::Warning(
            "SetCanvasToCamera on '{}': no {} camera of the main camera; the canvas draws as an overlay",
            gameObject()->name, EnumName(cameraType));
    canvas->worldCamera = Ref<Camera>(camera);
    canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
    if (UiSystem* ui = UiSystem::Get()) ui->ForceUpdateCanvases();
}

} // namespace velmo
