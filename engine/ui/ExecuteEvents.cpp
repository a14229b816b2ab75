#include "engine/ui/ExecuteEvents.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEventHandler.h"

#include <vector>

namespace velmo {

GameObject* BaseEventData::SelectedObject() const {
    return eventSystem_ ? eventSystem_->CurrentSelectedGameObject() : nullptr;
}

BaseInputModule* BaseEventData::CurrentInputModule() const {
    return eventSystem_ ? eventSystem_->CurrentInputModule() : nullptr;
}

bool ExecuteEvents::CanHandle(const GameObject* go, UiEventType type) {
    if (!go) return false;
    for (auto& c : go->Components())
        if (auto* h = dynamic_cast<UiEventHandler*>(c.get());
            h && c->IsActiveAndEnabled() && h->HandlesUiEvent(type))
            return true;
    return false;
}

bool ExecuteEvents::Execute(GameObject* target, BaseEventData& data, UiEventType type) {
    if (!target) return false;
    Ref<GameObject> alive(target);
    std::vector<Ref<Component>> handlers;
    for (auto& c : target->Components())
        if (auto* h = dynamic_cast<UiEventHandler*>(c.get());
            h && c->IsActiveAndEnabled() && h->HandlesUiEvent(type))
            handlers.emplace_back(c.get());
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        dynamic_cast<UiEventHandler*>(c)->OnUiEvent(type, data);
        if (!alive.Get()) break;
    }
    return !handlers.empty();
}

GameObject* ExecuteEvents::GetEventHandler(GameObject* root, UiEventType type) {
    for (GameObject* g = root; g; g = g->Parent())
        if (CanHandle(g, type)) return g;
    return nullptr;
}

GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, BaseEventData& data, UiEventType type) {
    GameObject* handler = GetEventHandler(root, type);
    if (!handler) return nullptr;
    Ref<GameObject> alive(handler);
    Execute(handler, data, type);
    return alive.Get();
}

} // namespace velmo
