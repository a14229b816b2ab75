#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace velmo {

class InteractableObject;

// The player's choice among the interactables it stands in: each frame the objects that notice the player
// register here, the best one (by priority, then nearer z) is handled, and a key-type object becomes the
// target waiting for its key. Runs in the late phase, after every interactable registered for the frame.
class CharacterInteract : public Component {
public:
    template <class V> void Fields(V& v) { Component::Fields(v); }

    // The per-frame step (also called directly by the stealth minigame).
    void UpdateInteraction();
    void CheckInteractButton();
    void AddAvailableInteractable(InteractableObject* obj);
    void RemoveAvailableInteractable(InteractableObject* obj);
    void HideIcon();
    void clearInteract();
    void setInteract(InteractableObject* obj);
    InteractableObject* ToInteract() const;
    void SetInteracting(bool interacting) { isInteracting_ = interacting; }
    const std::vector<Ref<InteractableObject>>& AvailableInteractable() const {
        return availableInteractable_;
    }

    // The order of the choice: a missing object last, higher priority first, then lower world z.
    static bool SortsBefore(InteractableObject* a, InteractableObject* b);

protected:
    void LateUpdate() override;

private:
    Ref<InteractableObject> toInteract_;
    bool isInteracting_ = false;
    std::vector<Ref<InteractableObject>> availableInteractable_;
};

} // namespace velmo
