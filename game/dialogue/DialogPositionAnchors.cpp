#include "game/dialogue/DialogPositionAnchors.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/dialogue/DialogPosition.h"

namespace velmo {

bool DialogPositionAnchors::AnchorPoint(GameObject& object, bool worldPos, Vec3& out) {
    DialogPosition* d = object.GetComponent<DialogPosition>();
    if (!d) return false;
    out = d->GetPosition(object.GetComponent<Animator>(), worldPos);
    return true;
}

} // namespace velmo
