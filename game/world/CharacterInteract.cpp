#include "game/world/CharacterInteract.h"

#include "game/core/GameContext.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/services/DebugPanelService.h"
#include "game/world/InteractableObject.h"
#include "game/world/InteractionBalloon.h"
#include "game/world/PlayerController.h"

#include <algorithm>

namespace velmo {

void CharacterInteract::LateUpdate() {
    UpdateInteraction();
}

bool CharacterInteract::SortsBefore(InteractableObject* a, InteractableObject* b) {
    if (!a || !b) return a && !b;
    if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
    return a->transform().Position().z < b->transform().Position().z;
}

void CharacterInteract::UpdateInteraction() {
    auto& list = availableInteractable_;
    for (size_t i = list.size(); i-- > 0;) {
        InteractableObject* o = list[i].Get();
        if (o && !o->IsCollideWithPlayer()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (!list.empty()) {
        std::stable_sort(list.begin(), list.end(),
                         [](const Ref<InteractableObject>& a, const Ref<InteractableObject>& b) {
                             return SortsBefore(a.Get(), b.Get());
                         });
        // Interact() may change the world (and this list): handle a copy.
        const std::vector<Ref<InteractableObject>> chosen = list;
        for (size_t i = 0; i < chosen.size(); ++i) {
            InteractableObject* o = chosen[i].Get();
            if (o && (i == 0 || o->TriggerOnOverlap())) o->UpdateCollideWithPlayer();
        }
        for (size_t i = list.size(); i-- > 0;) {
            InteractableObject* o = list[i].Get();
            if (o && o->TriggerType() == InteractableObject::InteractionTriggerType::Collission)
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!list.empty())
        list = {};
    else if (toInteract_.Get())
        clearInteract();
    auto* debugPanel = FindService<DebugPanelService>();
    if (!debugPanel || !debugPanel->Active()) CheckInteractButton();
}

void CharacterInteract::CheckInteractButton() {
    if (VelmoMainManager::NeedToPauseGame()) return;
    PlayerController* player = PlayerController::Instance();
    InteractableObject* target = toInteract_.Get();
    if (!player || !target) return;
    if (player->getControllable() && player->IsReadyToInteract() && target->NeedToCheckKey())
        target->CheckKeyInteract();
}

void CharacterInteract::AddAvailableInteractable(InteractableObject* obj) {
    if (!obj) return;
    for (auto& r : availableInteractable_)
        if (r.Get() == obj) return;
    availableInteractable_.emplace_back(obj);
}

void CharacterInteract::RemoveAvailableInteractable(InteractableObject* obj) {
    auto& list = availableInteractable_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [obj](const Ref<InteractableObject>& r) { return r.Get() == obj; }),
               list.end());
}

void CharacterInteract::HideIcon() {
    if (InteractionBalloon* b = InteractionBalloon::Existing()) b->Hide();
}

void CharacterInteract::clearInteract() {
    toInteract_.Reset();
    HideIcon();
}

void CharacterInteract::setInteract(InteractableObject* obj) {
    toInteract_ = obj;
}

InteractableObject* CharacterInteract::ToInteract() const {
    return toInteract_.Get();
}

} // namespace velmo
