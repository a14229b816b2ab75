#include "game/camera/CameraRegister.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameContext.h"

namespace velmo {

CameraRegister::Registry& CameraRegister::Cameras() {
    return GameState<Registry>();
}

void CameraRegister::Awake() {
    // Registered at creation rather than at the first frame, so a finder of the same load sees it whatever
    // order the components start in.
    auto* camera = gameObject()->GetComponent<Camera>();
    if (!camera) {
        Log::Error("CameraRegister on '{}': the object has no Camera to register as '{}'", gameObject()->name,
                   CameraID);
        return;
    }
    Cameras().cameras[CameraID] = Ref<Camera>(camera);
}

Camera* CameraRegister::GetCameraID(const std::string& id) {
    auto& cameras = Cameras().cameras;
    auto it = cameras.find(id);
    return it == cameras.end() ? nullptr : it->second.Get();
}

} // namespace velmo
