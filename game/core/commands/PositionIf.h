#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/flow/Condition.h"
#include "engine/flow/ValueData.h"

namespace velmo {

class GameObject;

// Which actor a position condition or command reads.
enum class PositionTargetObject { Object = 0, Player = 1, Follower = 2, Navigator = 3, Camera = 4 };
enum class PositionPlane { x = 0, y = 1, z = 2 };
// The position kinds of the position tweens.
enum class ComparedPositionType {
    worldPosition = 0,
    relativeToObject = 1,
    relativeToPlayer = 2,
    relativeToSelf = 3,
    localPosition = 4,
    relativeToCamera = 5
};

template <> struct EnumInfo<PositionTargetObject> {
    static constexpr std::pair<PositionTargetObject, const char*> values[] = {
        {PositionTargetObject::Object, "Object"},
        {PositionTargetObject::Player, "Player"},
        {PositionTargetObject::Follower, "Follower"},
        {PositionTargetObject::Navigator, "Navigator"},
        {PositionTargetObject::Camera, "Camera"}};
};
template <> struct EnumInfo<PositionPlane> {
    static constexpr std::pair<PositionPlane, const char*> values[] = {
        {PositionPlane::x, "x"}, {PositionPlane::y, "y"}, {PositionPlane::z, "z"}};
};
template <> struct EnumInfo<ComparedPositionType> {
    static constexpr std::pair<ComparedPositionType, const char*> values[] = {
        {ComparedPositionType::worldPosition, "worldPosition"},
        {ComparedPositionType::relativeToObject, "relativeToObject"},
        {ComparedPositionType::relativeToPlayer, "relativeToPlayer"},
        {ComparedPositionType::relativeToSelf, "relativeToSelf"},
        {ComparedPositionType::localPosition, "localPosition"},
        {ComparedPositionType::relativeToCamera, "relativeToCamera"}};
};

// The actors behind PositionTargetObject, shared with SetVariableFromPosition. Player, follower and
// navigator come from their services; a missing one is no actor.
struct PositionActors {
    static GameObject* Find(PositionTargetObject target, GameObject* objectTarget);
    static GameObject* Player();
    static GameObject* MainCamera();
};

// Compares one coordinate of an actor's position with a reference point.
class PositionIf : public Condition {
public:
    PositionTargetObject targetObject = PositionTargetObject::Object;
    Ref<GameObject> targetTransform;
    PositionPlane targetPlane = PositionPlane::x;
    CompareOperator compareOperator = CompareOperator::Equals;
    ComparedPositionType comparedPositionType = ComparedPositionType::worldPosition;
    Ref<GameObject> comparedTransform;
    FloatData offsetPos;

    template <class V> void Fields(V& v) {
        Condition::Fields(v);
        v("targetObject", targetObject);
        v("targetTransform", targetTransform);
        v("targetPlane", targetPlane);
        v("compareOperator", compareOperator);
        v("comparedPositionType", comparedPositionType);
        v("comparedTransform", comparedTransform);
        v("offsetPos", offsetPos);
    }

protected:
    bool EvaluateCondition() override;
};

} // namespace velmo
