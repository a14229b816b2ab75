#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelPerfectCamera.h"

namespace velmo {

// On the UI camera, a child of the main camera: each late phase the UI camera takes the main camera's view
// size, so UI it draws lines up with the pixel-perfect world. (Cameras here always fill the whole frame, so
// there is no viewport to copy.)
class PixelPerfectCameraSync : public Component {
public:
    Ref<Camera> uiCamera;
    Ref<Camera> mainCamera;
    Ref<PixelPerfectCamera> mainPixelPerfect; // held, not used

    template <class V> void Fields(V& v) { Component::Fields(v); }

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace velmo
