#include "game/camera/PixelPerfectCameraSync.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace velmo {

void PixelPerfectCameraSync::Awake() {
    GameObject* go = gameObject();
    uiCamera = Ref<Camera>(go->GetComponent<Camera>());
    if (GameObject* parent = go->Parent()) {
        mainCamera = Ref<Camera>(parent->GetComponent<Camera>());
        mainPixelPerfect = Ref<PixelPerfectCamera>(parent->GetComponent<PixelPerfectCamera>());
    }
    if (!uiCamera || !mainCamera)
        Log::Error("PixelPerfectCameraSync on '{}': needs a Camera on its object and one on its parent",
                   go->name);
}

void PixelPerfectCameraSync::LateUpdate() {
    Camera* ui = uiCamera.Get();
    Camera* main = mainCamera.Get();
    if (ui && main) ui->orthographicSize = main->OrthographicSize();
}

} // namespace velmo
