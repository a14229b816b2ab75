#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GateReference.h"
#include "game/core/MoveSceneDirection.h"
#include "game/core/NavigatorTarget.h"

#include <vector>

namespace velmo {

// An exit of a room: its port in the map graph, where an arriving player is placed, and the areas that
// become the interactables that start the scene change. `navigatorPosition` lists where a navigator walks
// to (the spawn offset when content gives none).
class Gate : public NavigatorTarget {
public:
    Ref<BoxCollider> collisionArea;
    Ref<BoxCollider> keyArea;
    Vec2 spawnPosition{0, 0};
    Vec2 spawnPositionLeft{0, 0};
    Vec2 spawnPositionRight{0, 0};
    GateReference gateReference;
    GateReference targetGateReferenceToMove;
    MoveSceneDirection setDirection = MoveSceneDirection::SAME;
    MoveSceneSignDirection signDirection = MoveSceneSignDirection::signLeft;

    template <class V> void Fields(V& v) {
        NavigatorTarget::Fields(v);
        v("collisionArea", collisionArea);
        v("keyArea", keyArea);
        v("spawnPosition", spawnPosition);
        v("spawnPositionLeft", spawnPositionLeft);
        v("spawnPositionRight", spawnPositionRight);
        v("gateReference", gateReference);
        v("targetGateReferenceToMove", targetGateReferenceToMove);
        v("setDirection", setDirection);
        v("signDirection", signDirection);
    }

    // The facing after arrival (true = left) from `setDirection` and the facing now.
    static bool ArrivalFacingLeft(MoveSceneDirection direction, bool facingLeftNow);

    // Authoring helpers: shape the areas and spawn offsets of a left, right or centre exit.
    void MakeLeftGate();
    void MakeRightGate();
    void MakeCenterGate();
    // The destination becomes the gate connected to this one's port in the map graph.
    void SetTargetGateToMoveAutomatically();
    // "GateTo" + the destination room's name.
    void RenameGate();

protected:
    void Awake() override;

private:
    BoxCollider* EnsureArea(Ref<BoxCollider>& area, const char* name);
};

} // namespace velmo
