#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/flow/Command.h"
#include "game/world/InteractableObject.h"

namespace velmo {

// Moves an interactable's interact point (whether the player walks there is left as it was).
class SetInteractionPosition : public Command {
public:
    Ref<InteractableObject> interactableObject;
    bool positionIsRelative = true;
    bool positionIsRelativeToDirection = true;
    Vec2 position{0, 0};
    bool canBeFlipped = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("interactableObject", interactableObject);
        v("positionIsRelative", positionIsRelative);
        v("positionIsRelativeToDirection", positionIsRelativeToDirection);
        v("position", position);
        v("canBeFlipped", canBeFlipped);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
