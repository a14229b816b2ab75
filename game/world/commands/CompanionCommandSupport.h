#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Vec3.h"
#include "game/core/GateReference.h"
#include "game/core/RoomReference.h"

#include <string>
#include <utility>

namespace velmo {

class GameObject;

// Where the spawn commands put a companion, and what the facing commands turn it to.
enum class CompanionPositionType { PlayerPos = 0, ObjectTransform = 1, CustomPos = 2 };
enum class CompanionFacingTargetType { sceneObject = 0, player = 1 };

template <> struct EnumInfo<CompanionPositionType> {
    using E = CompanionPositionType;
    static constexpr std::pair<E, const char*> values[] = {
        {E::PlayerPos, "PlayerPos"}, {E::ObjectTransform, "ObjectTransform"}, {E::CustomPos, "CustomPos"}};
};
template <> struct EnumInfo<CompanionFacingTargetType> {
    using E = CompanionFacingTargetType;
    static constexpr std::pair<E, const char*> values[] = {{E::sceneObject, "sceneObject"},
                                                           {E::player, "player"}};
};

// What the navigator, follower and NPC commands share.
class CompanionCommandSupport {
public:
    // The base of the position kind (the player, the object, the origin) plus `custom`; false (logged by
    // the caller) when the kind needs an object or player that is not there.
    static bool SpawnPosition(CompanionPositionType type, GameObject* target, Vec3 custom, Vec3& out);
    // "Player ", the object's name + " ", or the custom position as text.
    static std::string SpawnSummary(CompanionPositionType type, GameObject* target, Vec3 custom);
    // The x a companion turns to: the player's or the object's; false without one.
    static bool FacingTargetX(CompanionFacingTargetType type, GameObject* object, float& x);
    static std::string FacingSummary(const char* who, CompanionFacingTargetType type, GameObject* object);
    static std::string RoomName(const RoomReference& room);
    static std::string GateName(const GateReference& gate);
    static GameObject* Player();
};

} // namespace velmo
