#include "engine/ui/BaseInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace velmo {

BaseInputModule::BaseInputModule() : default_(std::make_unique<BaseInput>()) {}
BaseInputModule::~BaseInputModule() = default;

EventSystem* BaseInputModule::GetEventSystem() const {
    return gameObject() ? gameObject()->GetComponent<EventSystem>() : nullptr;
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float deadZone) {
    if (!axisData_) axisData_ = std::make_unique<AxisEventData>(GetEventSystem());
    axisData_->Reset();
    axisData_->moveVector = {x, y};
    axisData_->moveDir = DetermineMoveDirection(x, y, deadZone);
    return *axisData_;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    if (!baseData_) baseData_ = std::make_unique<BaseEventData>(GetEventSystem());
    baseData_->Reset();
    return *baseData_;
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& r : results)
        if (r.IsValid()) return r;
    return {};
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter.Get()) {
        std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& h : hovered)
            ExecuteEvents::Execute(h.Get(), data, UiEventType::PointerExit);
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    Ref<GameObject> target(newEnter);
    // The nearest object both chains share gets neither exit nor enter.
    GameObject* common = nullptr;
    for (GameObject* a = data.pointerEnter.Get(); a && !common; a = a->Parent())
        for (GameObject* b = newEnter; b; b = b->Parent())
            if (a == b) {
                common = a;
                break;
            }
    Ref<GameObject> commonRef(common);
    std::vector<Ref<GameObject>> exits;
    for (GameObject* t = data.pointerEnter.Get(); t && t != common; t = t->Parent())
        exits.emplace_back(t);
    for (auto& e : exits) {
        ExecuteEvents::Execute(e.Get(), data, UiEventType::PointerExit);
        std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h.Get() == e.Get(); });
    }
    if (!target.Get()) {
        data.pointerEnter.Reset();
        return;
    }
    data.pointerEnter = target;
    std::vector<Ref<GameObject>> enters;
    for (GameObject* t = target.Get(); t && t != commonRef.Get(); t = t->Parent())
        enters.emplace_back(t);
    for (auto& e : enters) {
        if (!e.Get()) continue;
        ExecuteEvents::Execute(e.Get(), data, UiEventType::PointerEnter);
        data.hovered.push_back(e);
    }
}

} // namespace velmo
