#include "game/core/commands/PositionIf.h"

#include "engine/core/Engine.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/core/GameContext.h"
#include "game/core/services/CompanionService.h"
#include "game/core/services/PlayerService.h"

namespace velmo {

namespace {
float Coordinate(Vec3 v, PositionPlane p) {
    switch (p) {
    case PositionPlane::x:
        return v.x;
    case PositionPlane::y:
        return v.y;
    case PositionPlane::z:
        return v.z;
    }
    return 0;
}
} // namespace

namespace {
constexpr const char* CALLER = "'PositionIf'";
}

GameObject* PositionActors::Player() {
    auto* p = Service<PlayerService>(CALLER);
    return p ? p->Object() : nullptr;
}

GameObject* PositionActors::MainCamera() {
    Camera* c = Camera::Main();
    return c ? c->gameObject() : nullptr;
}

GameObject* PositionActors::Find(PositionTargetObject target, GameObject* objectTarget) {
    switch (target) {
    case PositionTargetObject::Object:
        return objectTarget;
    case PositionTargetObject::Player:
        return Player();
    case PositionTargetObject::Follower:
        if (auto* c = Service<CompanionService>(CALLER)) return c->FollowerObject();
        return nullptr;
    case PositionTargetObject::Navigator:
        if (auto* c = Service<CompanionService>(CALLER)) return c->NavigatorObject();
        return nullptr;
    case PositionTargetObject::Camera:
        return MainCamera();
    }
    return nullptr;
}

bool PositionIf::EvaluateCondition() {
    GameObject* actor = PositionActors::Find(targetObject, targetTransform.Get());
    if (!actor) return false;
    const float o = offsetPos.Value();
    Vec3 r{o, o, o};
    Vec3 p;
    if (comparedPositionType == ComparedPositionType::localPosition) {
        p = actor->transform.localPosition;
    } else {
        p = actor->transform.Position();
        GameObject* relative = nullptr;
        switch (comparedPositionType) {
        case ComparedPositionType::relativeToObject:
            relative = comparedTransform.Get();
            break;
        case ComparedPositionType::relativeToPlayer:
            relative = PositionActors::Player();
            break;
        case ComparedPositionType::relativeToCamera:
            relative = PositionActors::MainCamera();
            break;
        case ComparedPositionType::relativeToSelf:
            r = r + p;
            break;
        default:
            break;
        }
        if (relative) r = r + relative->transform.Position();
    }
    const float a = Coordinate(p, targetPlane), b = Coordinate(r, targetPlane);
    switch (compareOperator) {
    case CompareOperator::Equals:
        return a == b;
    case CompareOperator::NotEquals:
        return a != b;
    case CompareOperator::LessThan:
        return a < b;
    case CompareOperator::GreaterThan:
        return a > b;
    case CompareOperator::LessThanOrEquals:
        return a <= b;
    case CompareOperator::GreaterThanOrEquals:
        return a >= b;
    }
    Log::Error("The {} comparison operator is not valid.", static_cast<int>(compareOperator));
    return false;
}

} // namespace velmo
