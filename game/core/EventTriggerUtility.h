#pragma once
#include "engine/ui/UiEventType.h"

#include <functional>

namespace velmo {

class BaseEventData;
class EventTrigger;
class GameObject;

// Attaches a listener for one kind of pointer or UI event from code.
class EventTriggerUtility {
public:
    using Action = std::function<void(BaseEventData&)>;

    // The object's event trigger (one is added when it has none), then as below.
    static EventTrigger* AddEventTrigger(GameObject& gameObject, EventTriggerType triggerType, Action action);
    // Appends an entry of that kind whose callback list holds `action`; returns the trigger.
    static EventTrigger* AddEventTrigger(EventTrigger& trigger, EventTriggerType triggerType, Action action);
};

} // namespace velmo
