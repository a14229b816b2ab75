#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <map>
#include <string>

namespace velmo {

// Makes its camera known under an id, so canvases of other scenes can be drawn by it (CanvasCameraFinder).
// A later camera with the same id takes the id over; the list lasts for the run.
class CameraRegister : public Component {
public:
    std::string CameraID;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("CameraID", CameraID);
    }

    // The camera registered under the id, or null.
    static Camera* GetCameraID(const std::string& id);

protected:
    void Awake() override;

private:
    struct Registry {
        std::map<std::string, Ref<Camera>> cameras;
    };
    static Registry& Cameras();
};

} // namespace velmo
