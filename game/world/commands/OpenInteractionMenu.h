#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/flow/Command.h"
#include "game/core/InteractionOptionType.h"
#include "game/world/InteractableObject.h"

#include <vector>

namespace velmo {

// Opens the option wheel over the player for an object, then goes on at once.
class OpenInteractionMenu : public Command {
public:
    Ref<InteractableObject> interactableObject;
    std::vector<InteractionOptionType> interactionOptionList;
    bool enableCancel = true;
    Vec2 offsetPosition{0, 0};
    bool changeStateToIdle = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("interactableObject", interactableObject);
        v("interactionOptionList", interactionOptionList);
        v("enableCancel", enableCancel);
        v("offsetPosition", offsetPosition);
        v("changeStateToIdle", changeStateToIdle);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
