#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/world/InteractableObject.h"

namespace velmo {

// Walks the player to the object's interact point, ending facing it; then (with flipObjectToPlayer) turns a
// flippable object's sprite to the player, and goes on.
class MovePlayerToInteract : public Command {
public:
    Ref<InteractableObject> interactableObjet;
    bool flipObjectToPlayer = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("interactableObjet", interactableObjet);
        v("flipObjectToPlayer", flipObjectToPlayer);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
