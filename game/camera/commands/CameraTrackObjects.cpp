#include "game/camera/commands/CameraTrackObjects.h"

#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string CameraTrackObjects::GetSummary() const {
    const std::string s = H::ListText(objects, includePlayerPosition);
    return s.empty() ? s : s.substr(1);
}

void CameraTrackObjects::OnEnter() {
    if (VelmoMainCamera* cam = H::Camera(*this)) {
        std::vector<GameObject*> list;
        for (const Ref<GameObject>& o : H::ListOf(*this, objects, includePlayerPosition))
            if (o) list.push_back(o.Get());
        cam->SetTrackedObject(list, trackX, trackY);
    }
    Continue();
}

} // namespace velmo
