#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UiSystem.h"

namespace velmo {

EventSystem* EventSystem::Current() {
    UiSystem* ui = UiSystem::Get();
    return ui ? ui->CurrentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    if (UiSystem* ui = UiSystem::Get()) ui->Add(this);
}

void EventSystem::OnDisable() {
    if (BaseInputModule* m = current_.Get()) m->DeactivateModule();
    current_.Reset();
    if (UiSystem* ui = UiSystem::Get()) ui->Remove(this);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData* data) {
    if (selecting_) return;
    if (selected_.Get() == go) return;
    selecting_ = true;
    BaseEventData own(this);
    BaseEventData& d = data ? *data : own;
    Ref<EventSystem> self(this);
    ExecuteEvents::Execute(selected_.Get(), d, UiEventType::Deselect);
    if (!self) return;
    selected_ = Ref<GameObject>(go);
    ExecuteEvents::Execute(go, d, UiEventType::Select);
    if (!self) return;
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) {
    if (UiSystem* ui = UiSystem::Get())
        ui->Raycast(data.position, out);
    else
        out.clear();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    BaseInputModule* m = current_.Get();
    return m && m->IsPointerOverGameObject(pointerId);
}

void EventSystem::ChangeModule(BaseInputModule* module) {
    if (current_.Get() == module) return;
    if (BaseInputModule* old = current_.Get()) old->DeactivateModule();
    current_ = Ref<BaseInputModule>(module);
    if (module) module->ActivateModule();
}

void EventSystem::Process() {
    std::vector<BaseInputModule*> modules;
    for (auto* m : gameObject()->GetComponents<BaseInputModule>())
        if (m->IsActiveAndEnabled()) modules.push_back(m);
    if (modules.empty() && gameObject()->GetComponents<BaseInputModule>().empty())
        modules.push_back(gameObject()->AddComponent<StandaloneInputModule>());
    std::vector<Ref<BaseInputModule>> refs(modules.begin(), modules.end());
    for (auto& r : refs)
        if (BaseInputModule* m = r.Get()) m->UpdateModule();
    BaseInputModule* chosen = nullptr;
    for (auto& r : refs)
        if (BaseInputModule* m = r.Get(); m && m->IsModuleSupported() && m->ShouldActivateModule()) {
            chosen = m;
            break;
        }
    if (chosen) ChangeModule(chosen);
    if (!current_.Get())
        for (auto& r : refs)
            if (BaseInputModule* m = r.Get(); m && m->IsModuleSupported()) {
                ChangeModule(m);
                break;
            }
    // Unlike a module that waits a frame after it activates, the press that woke it is processed now.
    if (BaseInputModule* m = current_.Get()) m->Process();
}

} // namespace velmo
