#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/core/NavigatorType.h"
#include "game/world/commands/CompanionCommandSupport.h"

namespace velmo {

// Shows a navigator beside the player, at an object or at a position.
class SpawnNavigator : public Command {
public:
    NavigatorType type = NavigatorType::None;
    CompanionPositionType positionType = CompanionPositionType::PlayerPos;
    Ref<GameObject> targetTransform;
    Vec3 customPosition{0, 0, 0};
    Ref<GameObject> parent;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        // "type" names the command itself in content.
        v("navigatorType", type);
        v("positionType", positionType);
        v("targetTransform", targetTransform);
        v("customPosition", customPosition);
        v("parent", parent);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
    // The type shown and whether the default offset applies beside the player.
    virtual NavigatorType ShownType() const { return type; }
    virtual bool AddsDefaultOffset() const { return positionType == CompanionPositionType::PlayerPos; }
};

} // namespace velmo
