#include "engine/ui/EventTrigger.h"

#include "engine/core/Ref.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEventDispatch.h"

namespace velmo {

int EventTrigger::AddListener(EventTriggerType type, std::function<void(BaseEventData&)> action) {
    triggers.emplace_back();
    triggers.back().eventID = type;
    return triggers.back().callback.AddListener(std::move(action));
}

void EventTrigger::RunEntries(EventTriggerType type, BaseEventData& data) {
    Ref<EventTrigger> self(this);
    // By index: an entry's callback may add entries (the vector may grow) or destroy us.
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        triggers[i].callback.Invoke(data);
        if (!self) return;
    }
}

void EventTrigger::OnUiEvent(UiEventType type, BaseEventData& data) {
    DispatchUiEvent(*this, type, data);
}

void EventTrigger::OnPointerEnter(PointerEventData& d) {
    RunEntries(EventTriggerType::PointerEnter, d);
}
void EventTrigger::OnPointerExit(PointerEventData& d) {
    RunEntries(EventTriggerType::PointerExit, d);
}
void EventTrigger::OnPointerDown(PointerEventData& d) {
    RunEntries(EventTriggerType::PointerDown, d);
}
void EventTrigger::OnPointerUp(PointerEventData& d) {
    RunEntries(EventTriggerType::PointerUp, d);
}
void EventTrigger::OnPointerClick(PointerEventData& d) {
    RunEntries(EventTriggerType::PointerClick, d);
}
void EventTrigger::OnDrag(PointerEventData& d) {
    RunEntries(EventTriggerType::Drag, d);
}
void EventTrigger::OnDrop(PointerEventData& d) {
    RunEntries(EventTriggerType::Drop, d);
}
void EventTrigger::OnScroll(PointerEventData& d) {
    RunEntries(EventTriggerType::Scroll, d);
}
void EventTrigger::OnUpdateSelected(BaseEventData& d) {
    RunEntries(EventTriggerType::UpdateSelected, d);
}
void EventTrigger::OnSelect(BaseEventData& d) {
    RunEntries(EventTriggerType::Select, d);
}
void EventTrigger::OnDeselect(BaseEventData& d) {
    RunEntries(EventTriggerType::Deselect, d);
}
void EventTrigger::OnMove(AxisEventData& d) {
    RunEntries(EventTriggerType::Move, d);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) {
    RunEntries(EventTriggerType::InitializePotentialDrag, d);
}
void EventTrigger::OnBeginDrag(PointerEventData& d) {
    RunEntries(EventTriggerType::BeginDrag, d);
}
void EventTrigger::OnEndDrag(PointerEventData& d) {
    RunEntries(EventTriggerType::EndDrag, d);
}
void EventTrigger::OnSubmit(BaseEventData& d) {
    RunEntries(EventTriggerType::Submit, d);
}
void EventTrigger::OnCancel(BaseEventData& d) {
    RunEntries(EventTriggerType::Cancel, d);
}

} // namespace velmo
