#pragma once
#include "engine/ui/UiEventType.h"

namespace velmo {

class BaseEventData;
class GameObject;

// Delivery of UI events to the handlers on objects. A handler may destroy its object or unload the
// scene: delivery stops there.
class ExecuteEvents {
public:
    // Every enabled handler of `type` on `target`; true when there was one.
    static bool Execute(GameObject* target, BaseEventData& data, UiEventType type);
    // From `root` up the parents to the first object with a handler; that object, or null.
    static GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, UiEventType type);
    static GameObject* GetEventHandler(GameObject* root, UiEventType type);
    static bool CanHandle(const GameObject* go, UiEventType type);
};

} // namespace velmo
