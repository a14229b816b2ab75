#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

#include <string>

namespace velmo {

// Gives its canvas the camera registered under `targetCameraID` (CameraRegister) in its first frame; with
// no such camera the canvas keeps its own.
class CanvasCameraFinder : public Component {
public:
    std::string targetCameraID;
    Ref<Canvas> thisCanvas;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("targetCameraID", targetCameraID);
    }

protected:
    void Awake() override;
    void Start() override;
};

} // namespace velmo
