#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandler.h"

#include <functional>
#include <vector>

namespace velmo {

class AxisEventData;
class PointerEventData;

// Takes every kind of UI event on its object and runs the entries registered for that kind, in order:
// "triggers": [{"eventID": "PointerClick", "callback": [{"target": ..., "operation": ...}]}].
// Code adds entries with AddListener; derived components override the OnXxx hooks (calling the base to
// keep the entries running).
class EventTrigger : public Component, public UiEventHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        UiEvent<BaseEventData&> callback;
        template <class V> void Fields(V& v) {
            v("eventID", eventID);
            v("callback", callback);
        }
    };

    std::vector<Entry> triggers;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("triggers", triggers);
    }

    // Appends a new entry of that kind whose callback list holds `action`; returns its listener id.
    int AddListener(EventTriggerType type, std::function<void(BaseEventData&)> action);

    bool HandlesUiEvent(UiEventType) const override { return true; }
    void OnUiEvent(UiEventType type, BaseEventData& data) override;

    virtual void OnPointerEnter(PointerEventData& data);
    virtual void OnPointerExit(PointerEventData& data);
    virtual void OnPointerDown(PointerEventData& data);
    virtual void OnPointerUp(PointerEventData& data);
    virtual void OnPointerClick(PointerEventData& data);
    virtual void OnDrag(PointerEventData& data);
    virtual void OnDrop(PointerEventData& data);
    virtual void OnScroll(PointerEventData& data);
    virtual void OnUpdateSelected(BaseEventData& data);
    virtual void OnSelect(BaseEventData& data);
    virtual void OnDeselect(BaseEventData& data);
    virtual void OnMove(AxisEventData& data);
    virtual void OnInitializePotentialDrag(PointerEventData& data);
    virtual void OnBeginDrag(PointerEventData& data);
    virtual void OnEndDrag(PointerEventData& data);
    virtual void OnSubmit(BaseEventData& data);
    virtual void OnCancel(BaseEventData& data);

protected:
    // Runs the entries of `type`.
    void RunEntries(EventTriggerType type, BaseEventData& data);
};

} // namespace velmo
