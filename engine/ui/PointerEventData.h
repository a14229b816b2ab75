#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace velmo {

enum class PointerButton { Left, Right, Middle };

// One pointer (a mouse button, or one finger: each finger is its own pointer) and what it touches.
// Positions are screen points: frame pixels from the bottom-left, y up.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = 0; // -1, -2, -3 the mouse's left, right and middle buttons; fingers from 0
    PointerButton button = PointerButton::Left;
    Vec2 position, delta, pressPosition, scrollDelta;
    Ref<GameObject> pointerEnter;    // the object the pointer is over
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> rawPointerPress; // the object under the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerClick; // the click handler found at the press
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = -1e9; // unscaled
    bool useDragThreshold = true;
    bool dragging = false;

    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
    bool IsTouch() const { return pointerId >= 0; }
};

} // namespace velmo
