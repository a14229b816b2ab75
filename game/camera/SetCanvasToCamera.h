#pragma once
#include "engine/core/Component.h"
#include "game/camera/VelmoMainCamera.h"

namespace velmo {

class Canvas;

// Draws its canvas over the screen with one of the main camera's cameras (the main one or the UI one).
// It takes the camera whenever it is enabled and whenever the type is set (minigames switch their canvases
// to the UI camera).
class SetCanvasToCamera : public Component {
public:
    VelmoMainCamera::CameraType cameraType = VelmoMainCamera::CameraType::Main;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("cameraType", cameraType);
    }

    VelmoMainCamera::CameraType CameraType() const { return cameraType; }
    void SetCameraType(VelmoMainCamera::CameraType type);
    void UpdateCanvas();

protected:
    void OnEnable() override { UpdateCanvas(); }
};

} // namespace velmo
