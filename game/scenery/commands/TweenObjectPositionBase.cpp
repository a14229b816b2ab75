/*
 * Works out where an object should go and tweens it there. MoveOverDuration and MoveAtSpeed both
 * get the object, have CalculateNewPosition find the target, and pass it to StartTween, or give up
 * through SkipMove. The target is expressed in the space that animateInLocalSpace selects, and
 * StartTween reads the same flag, so the two must agree when the tween starts.
 */
#include "game/scenery/commands/TweenObjectPositionBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameContext.h"
#include "game/core/services/PlayerService.h"

#include <fmt/format.h>

namespace velmo {

namespace {

// Returns a reference, so the loops below can write to an axis by index as well as read it.
float& Axis(Vec3& v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// Only x and y go through the parent's 2D transform; z is just shifted, so world z 5 under a
// parent at z 2 gives 3.
Vec3 WorldToLocal(const GameObject& parent, Vec3 world) {
    const Vec2 p = parent.transform.InverseTransformPoint({world.x, world.y});
    return {p.x, p.y, world.z - parent.transform.Position().z};
}

// The reverse of WorldToLocal: local z 3 under a parent at z 2 gives 5.
Vec3 LocalToWorld(const GameObject& parent, Vec3 local) {
    const Vec2 p = parent.transform.TransformPoint({local.x, local.y});
    return {p.x, p.y, local.z + parent.transform.Position().z};
}

} // namespace

Vec3 TweenObjectPositionBase::CurrentPosition(GameObject& o) const {
    return animateInLocalSpace ? o.transform.localPosition : o.transform.Position();
}

std::optional<Vec3> TweenObjectPositionBase::CalculateNewPosition(GameObject& o) const {
    const bool local = positionType == PositionType::localPosition;
    // Starting from the present position lets the axes that are not chosen keep their value.
    Vec3 result = local ? o.transform.localPosition : o.transform.Position();
    const bool axes[3] = {targetX, targetY, targetZ};
    if (positionType == PositionType::worldPosition || local) {
        Vec3 p = position;
        for (int i = 0; i < 3; ++i)
            if (axes[i]) Axis(result, i) = Axis(p, i);
    } else {
        GameObject* reference = nullptr;
        switch (positionType) {
        case PositionType::relativeToObject:
            reference = relativeToObject.Get();
            break;
        case PositionType::relativeToPlayer:
            if (auto* player = Service<PlayerService>(CommandCaller(*this))) reference = player->Object();
            break;
        case PositionType::relativeToSelf:
            reference = &o;
            break;
        case PositionType::relativeToCamera:
            if (Camera* cam = Camera::Main()) reference = cam->gameObject();
            break;
        default:
            break;
        }
        // Catches an unset object, an absent player and a missing main camera alike.
        if (!reference) return std::nullopt;
        Vec3 offset = position;
        // A flipped reference mirrors the x offset: with the reference at x 10 and an offset of 2,
        // the target is 8 instead of 12.
        if (relativeToTargetDirection)
            if (auto* sr = reference->GetComponent<SpriteRenderer>(); sr && sr->flipX) offset.x = -offset.x;
        Vec3 r = reference->transform.Position();
        for (int i = 0; i < 3; ++i)
            if (axes[i]) Axis(result, i) = Axis(r, i) + Axis(offset, i);
    }
    GameObject* parent = o.Parent();
    if (!parent) return result;
    // Converts only when the space the target was worked out in differs from the one the tween
    // runs in.
    if (animateInLocalSpace && !local) return WorldToLocal(*parent, result);
    if (!animateInLocalSpace && local) return LocalToWorld(*parent, result);
    return result;
}

void TweenObjectPositionBase::SkipMove(const std::string& why) {
    Log::Warning("{}: {}; nothing moves", Where(), why);
    Continue();
}

void TweenObjectPositionBase::StartTween(GameObject& o, Vec3 target, float duration, Ease ease) {
    if (killPreviousTween) Tweens::Kill(&o);
    if (setObjectDirectionToTarget)
        if (auto* sr = o.GetComponent<SpriteRenderer>()) sr->flipX = target.x < CurrentPosition(o).x;
    OnStartMove();
    // Callers clamp or compute the duration so that it is not negative, which leaves exactly zero
    // as the case for placing the object directly.
    if (duration == 0) {
        if (animateInLocalSpace)
            o.transform.localPosition = target;
        else
            o.transform.SetPosition(target);
        OnEndMove();
        Continue();
        return;
    }
    Tween t =
        animateInLocalSpace ? Tweens::MoveLocal(&o, target, duration) : Tweens::Move(&o, target, duration);
    t.SetEase(ease);
    // The end hook hangs on completion, while the waiter below is released however the move ends.
    t.OnComplete([this] { OnEndMove(); }, this);
    // The block goes on while the tween still runs, so OnEndMove can come after later commands
    // have started.
    if (!waitForCompletion) {
        Continue();
        return;
    }
    // Released however the move ends, so a move that a later one kills does not hold the block for ever.
    t.AddWaiter([c = MakeContinuation()] { c.Continue(); });
}

void TweenObjectPositionBase::MoveOverDuration(float duration, Ease ease) {
    GameObject* o = ObjectToMove();
    if (!o) return SkipMove("no object to move");
    const std::optional<Vec3> target = CalculateNewPosition(*o);
    if (!target) return SkipMove("no object to move relative to");
    // A negative duration becomes 0, which StartTween treats as an immediate placement.
    StartTween(*o, *target, duration < 0 ? 0 : duration, ease);
}

void TweenObjectPositionBase::MoveAtSpeed(float speed, bool fromWorld) {
    GameObject* o = ObjectToMove();
    if (!o) return SkipMove("no object to move");
    // Written as a negation so that NaN is refused too, and placed before the division below.
    if (!(speed > 0)) return SkipMove(fmt::format("a speed of {} moves nowhere", speed));
    const std::optional<Vec3> target = CalculateNewPosition(*o);
    if (!target) return SkipMove("no object to move relative to");
    const Vec3 from = fromWorld ? o->transform.Position() : CurrentPosition(*o);
    // From (0, 0, 0) to (3, 4, 0) at speed 2 the duration is 5 / 2 = 2.5; at the target already,
    // it is 0. Linear easing keeps the speed even.
    StartTween(*o, *target, Vec3::Distance(from, *target) / speed, Ease::Linear);
}

std::string TweenObjectPositionBase::AxesText() const {
    return std::string(targetX ? "X" : "") + (targetY ? "Y" : "") + (targetZ ? "Z" : "");
}

std::string TweenObjectPositionBase::VectorText(Vec3 v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

} // namespace velmo
