#include "game/core/EventTriggerUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventTrigger.h"

namespace velmo {

EventTrigger* EventTriggerUtility::AddEventTrigger(GameObject& gameObject, EventTriggerType triggerType,
                                                   Action action) {
    EventTrigger* trigger = gameObject.GetComponent<EventTrigger>();
    if (!trigger) trigger = gameObject.AddComponent<EventTrigger>();
    return AddEventTrigger(*trigger, triggerType, std::move(action));
}

EventTrigger* EventTriggerUtility::AddEventTrigger(EventTrigger& trigger, EventTriggerType triggerType,
                                                   Action action) {
    trigger.AddListener(triggerType, std::move(action));
    return &trigger;
}

} // namespace velmo
