#include "game/scenery/commands/TweenCanvasObjectPositionByDuration.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace velmo {

GameObject* TweenCanvasObjectPositionByDuration::ObjectToMove() const {
    RectTransform* r = objectToMove.Get();
    return r ? r->gameObject() : nullptr;
}

std::optional<Vec3> TweenCanvasObjectPositionByDuration::LocalTargetFor(GameObject& element, Vec3 world) {
    Camera* cam = Camera::Main();
    GameObject* parent = element.Parent();
    if (!cam || !parent) return std::nullopt;
    const Vec3 screen = cam->WorldToScreenPoint(world);
    // Back through the canvas that draws the element (and its own camera, when it has one).
    Vec2 local;
    if (!Canvas::ScreenToLocal(*parent, {screen.x, screen.y}, local)) return std::nullopt;
    return Vec3{local.x, local.y, element.transform.localPosition.z};
}

void TweenCanvasObjectPositionByDuration::OnEnter() {
    GameObject* o = ObjectToMove();
    if (!o) return SkipMove("no object to move");
    // The target in the world, whatever space the tween is asked to run in.
    const bool local = animateInLocalSpace;
    animateInLocalSpace = false;
    const std::optional<Vec3> world = CalculateNewPosition(*o);
    animateInLocalSpace = local;
    if (!world) return SkipMove("no object to move relative to");
    std::optional<Vec3> target = LocalTargetFor(*o, *world);
    if (!target) return SkipMove("it is on no canvas that a camera shows");
    const Vec3 now = o->transform.localPosition;
    if (!targetX) target->x = now.x;
    if (!targetY) target->y = now.y;
    if (!targetZ) target->z = now.z;
    animateInLocalSpace = true;
    StartTween(*o, *target, duration < 0 ? 0 : duration, ease);
    animateInLocalSpace = local;
}

} // namespace velmo
