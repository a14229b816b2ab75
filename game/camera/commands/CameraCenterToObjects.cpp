/*
 * Moves the main camera to the centre of a list of objects, by a jump or a tween, and then lets
 * the command flow go on. Without a camera or a first object it continues at once and moves
 * nothing.
 */
#include "game/camera/commands/CameraCenterToObjects.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/camera/commands/CameraCommandHelpers.h"

namespace velmo {

using H = CameraCommandHelpers;

std::string CameraCenterToObjects::GetSummary() const {
    return "To" + H::ListText(objects, includePlayerPosition);
}

void CameraCenterToObjects::OnEnter() {
    VelmoMainCamera* cam = H::Camera(*this);
    if (!cam) return Continue();
    const std::vector<Ref<GameObject>> list = H::ListOf(*this, objects, includePlayerPosition);
    // Only the first entry is checked; a default command holds one empty reference and ends here.
    if (list.empty() || !list[0]) {
        Log::Warning("{}: the first object to centre on is missing; the camera stays", Where());
        return Continue();
    }
    // The offset is carried for the scenes that set it; the centre does not use it.
    const Vec3 target = cam->CalculateCenterPosFromListObject(list, targetAxisX, targetAxisY);
    // Dropped only after the checks, so a failed command leaves the tracked group as it was.
    cam->ClearTrackedObject();
    if (duration <= 0) {
        cam->SetPosition(target);
        return Continue();
    }
    Tween t = Tweens::Move(cam->gameObject(), target, duration).SetEase(ease);
    H::ContinueWhenDone(*this, MakeContinuation(), t, waitForCompletion);
}

} // namespace velmo
