#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/world/InteractableObject.h"

namespace velmo {

// Switches an interactable on or off (off makes it forget the player at once).
class EnableInteraction : public Command {
public:
    Ref<InteractableObject> interactableObject;
    bool enable = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("interactableObject", interactableObject);
        v("enable", enable);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
