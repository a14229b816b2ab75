#pragma once
#include "engine/ui/UiEventType.h"

namespace velmo {

class BaseEventData;

// Implemented by components that take UI events. Pointer events bubble up the hierarchy to the first
// object with a component that handles that kind; enter and exit reach every object the pointer enters
// or leaves. The data is a PointerEventData for pointer kinds, an AxisEventData for Move.
class UiEventHandler {
public:
    virtual ~UiEventHandler() = default;
    virtual bool HandlesUiEvent(UiEventType type) const = 0;
    virtual void OnUiEvent(UiEventType type, BaseEventData& data) = 0;
};

} // namespace velmo
