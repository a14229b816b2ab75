#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec3.h"
#include "engine/flow/Command.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <string>

namespace velmo {

class GameObject;

// The family of commands that move one object to a target worked out from one of six kinds of position,
// over a duration or at a speed. Subclasses say which object moves and how long the move takes.
class TweenObjectPositionBase : public Command {
public:
    enum class PositionType {
        worldPosition = 0,
        relativeToObject = 1,
        relativeToPlayer = 2,
        relativeToSelf = 3,
        localPosition = 4,
        relativeToCamera = 5,
    };

    PositionType positionType = PositionType::worldPosition;
    Ref<GameObject> relativeToObject;
    bool relativeToTargetDirection = false;
    bool targetX = true, targetY = false, targetZ = false;
    Vec3 position{0, 0, 0};
    bool animateInLocalSpace = false;
    bool setObjectDirectionToTarget = false;
    bool waitForCompletion = false;
    bool killPreviousTween = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("positionType", positionType);
        v("relativeToObject", relativeToObject);
        v("relativeToTargetDirection", relativeToTargetDirection);
        v("targetX", targetX);
        v("targetY", targetY);
        v("targetZ", targetZ);
        v("position", position);
        v("animateInLocalSpace", animateInLocalSpace);
        v("setObjectDirectionToTarget", setObjectDirectionToTarget);
        v("waitForCompletion", waitForCompletion);
        v("killPreviousTween", killPreviousTween);
    }

    // The object that moves; null when the scene has none to give.
    virtual GameObject* ObjectToMove() const = 0;
    // The target for the object; nothing when a reference it needs is missing (said in the log).
    std::optional<Vec3> CalculateNewPosition(GameObject& o) const;
    // The object's position in the space the tween runs in.
    Vec3 CurrentPosition(GameObject& o) const;

    // "X", "Y", "Z" for each moving axis, in that order.
    std::string AxesText() const;
    static std::string VectorText(Vec3 v);
    std::string WaitText() const { return waitForCompletion ? "wait for completion" : "doesn't wait"; }

protected:
    // Just before the object starts to move (after it was turned toward the target).
    virtual void OnStartMove() {}
    // When the move reaches its target (at once for a zero duration), before the block goes on.
    virtual void OnEndMove() {}

    // Turns, hooks and tweens the object; continues the block at once or at the end of the move. A move
    // that a later one kills still lets a waiting block go on.
    void StartTween(GameObject& o, Vec3 target, float duration, Ease ease);
    // Logs why nothing moves and goes on.
    void SkipMove(const std::string& why);
    // The whole entry of a by-duration or by-speed command: find the object and the target, then move.
    void MoveOverDuration(float duration, Ease ease);
    // The duration is the straight distance from the object's position (its world position when
    // fromWorld, else the one the tween runs in) to the target, over speed; a speed of 0 or less moves
    // nothing.
    void MoveAtSpeed(float speed, bool fromWorld);
};

template <> struct EnumInfo<TweenObjectPositionBase::PositionType> {
    using P = TweenObjectPositionBase::PositionType;
    static constexpr std::pair<P, const char*> values[] = {
        {P::worldPosition, "worldPosition"},       {P::relativeToObject, "relativeToObject"},
        {P::relativeToPlayer, "relativeToPlayer"}, {P::relativeToSelf, "relativeToSelf"},
        {P::localPosition, "localPosition"},       {P::relativeToCamera, "relativeToCamera"},
    };
};

} // namespace velmo
