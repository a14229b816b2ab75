#pragma once
#include "engine/core/SceneManager.h"
#include "game/core/GateReference.h"
#include "game/world/InteractableObject.h"

#include <string>

namespace velmo {

// A gate's trigger: offers "GoTo_" + the destination room to the flowcharts and, when no handler takes it,
// asks the scene pipeline to travel to the destination gate. Its balloon follows the player's height.
class InteractableObject_MoveScene : public InteractableObject {
public:
    // The player's facing on arrival.
    enum class Direction { SAME = 0, LEFT = 1, RIGHT = 2, FLIP = 3 };
    // Balloon state names, and the key a Key-type gate uses.
    enum class SignDirection { signLeft = 0, signRight = 1, signUp = 2, signDown = 3 };

    InteractionTriggerType type = InteractionTriggerType::Collission;
    Direction setDirection = Direction::SAME;
    SignDirection signDirection = SignDirection::signLeft;
    GateReference gateReference;
    std::string sceneToMove;
    std::string moveToPosition;
    int loadSceneMode = 0; // LoadSceneMode: 0 Single, 1 Additive

    template <class V> void Fields(V& v) {
        InteractableObject::Fields(v);
        v("triggerType", type); // "type" names the component in content
        v("setDirection", setDirection);
        v("signDirection", signDirection);
        v("gateReference", gateReference);
        v("sceneToMove", sceneToMove);
        v("moveToPosition", moveToPosition);
        v("loadSceneMode", loadSceneMode);
    }

    InteractionTriggerType TriggerType() const override { return type; }
    void Interact() override;
    void ShowIcon() override;

    // The player's mirror flag on arrival (true = facing left); SAME and FLIP read the player now.
    static bool GetDirection(Direction direction);
    // The name of the room that holds the gate in the map graph; empty (logged) when it has none.
    static std::string DestinationRoomName(const GateReference& gate);

private:
    bool warnedNoDestination_ = false;
};

template <> struct EnumInfo<InteractableObject_MoveScene::Direction> {
    using D = InteractableObject_MoveScene::Direction;
    static constexpr std::pair<D, const char*> values[] = {
        {D::SAME, "SAME"}, {D::LEFT, "LEFT"}, {D::RIGHT, "RIGHT"}, {D::FLIP, "FLIP"}};
};

template <> struct EnumInfo<InteractableObject_MoveScene::SignDirection> {
    using S = InteractableObject_MoveScene::SignDirection;
    static constexpr std::pair<S, const char*> values[] = {{S::signLeft, "signLeft"},
                                                           {S::signRight, "signRight"},
                                                           {S::signUp, "signUp"},
                                                           {S::signDown, "signDown"}};
};

} // namespace velmo
