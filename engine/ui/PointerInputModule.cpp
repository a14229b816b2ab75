#include "engine/ui/PointerInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

namespace velmo {

PointerEventData& PointerInputModule::GetPointerData(int id, bool& created) {
    auto& slot = pointers_[id];
    created = !slot;
    if (created) {
        slot = std::make_unique<PointerEventData>(GetEventSystem());
        slot->pointerId = id;
        if (auto it = lastPresses_.find(id); it != lastPresses_.end()) {
            slot->lastPress = it->second.object;
            slot->clickTime = it->second.time;
            slot->clickCount = it->second.count;
        }
    }
    return *slot;
}

PointerEventData* PointerInputModule::GetPointer(int pointerId) {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void PointerInputModule::RemovePointerData(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    lastPresses_[id] = {it->second->lastPress, it->second->clickTime, it->second->clickCount};
    pointers_.erase(it);
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) {
    PointerEventData* d = GetPointer(pointerId);
    return d && d->pointerEnter.Get();
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const BaseInput::Touch& t, bool& pressed,
                                                               bool& released) {
    bool created = false;
    PointerEventData& d = GetPointerData(t.fingerId, created);
    d.Reset();
    pressed = created || t.began;
    released = t.ended;
    if (created) d.position = t.position;
    d.delta = pressed ? Vec2{} : t.position - d.position;
    d.position = t.position;
    d.button = PointerButton::Left;
    if (EventSystem* es = GetEventSystem()) es->RaycastAll(d, raycastResults_);
    d.pointerCurrentRaycast = FindFirstRaycast(raycastResults_);
    raycastResults_.clear();
    return d;
}

void PointerInputModule::GetMousePointerEventData(ButtonState out[3]) {
    const BaseInput& in = Input();
    bool created = false;
    PointerEventData& left = GetPointerData(MOUSE_LEFT_ID, created);
    left.Reset();
    const Vec2 pos = in.MousePosition();
    if (created) left.position = pos;
    left.delta = pos - left.position;
    left.position = pos;
    left.scrollDelta = in.MouseScrollDelta();
    left.button = PointerButton::Left;
    if (EventSystem* es = GetEventSystem()) es->RaycastAll(left, raycastResults_);
    left.pointerCurrentRaycast = FindFirstRaycast(raycastResults_);
    raycastResults_.clear();
    static constexpr int IDS[3] = {MOUSE_LEFT_ID, MOUSE_RIGHT_ID, MOUSE_MIDDLE_ID};
    static constexpr PointerButton BUTTONS[3] = {PointerButton::Left, PointerButton::Right,
                                                 PointerButton::Middle};
    for (int b = 0; b < 3; ++b) {
        PointerEventData& d = b == 0 ? left : GetPointerData(IDS[b], created);
        if (b > 0) {
            d.Reset();
            d.position = left.position;
            d.delta = left.delta;
            d.scrollDelta = left.scrollDelta;
            d.pointerCurrentRaycast = left.pointerCurrentRaycast;
            d.button = BUTTONS[b];
        }
        out[b] = {&d, in.GetMouseButtonDown(b), in.GetMouseButtonUp(b)};
    }
}

void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
    EventSystem* es = GetEventSystem();
    if (!es) return;
    GameObject* selectHandler = ExecuteEvents::GetEventHandler(currentOverGo, UiEventType::Select);
    if (selectHandler != es->CurrentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &data);
}

void PointerInputModule::ClearSelection() {
    for (auto& [id, d] : pointers_)
        HandlePointerExitAndEnter(*d, nullptr);
    pointers_.clear();
    if (EventSystem* es = GetEventSystem()) es->SetSelectedGameObject(nullptr, &GetBaseEventData());
}

void PointerInputModule::ProcessPress(PointerEventData& d, bool pressed, bool released) {
    Ref<GameObject> over = d.pointerCurrentRaycast.gameObject;
    if (pressed) {
        d.eligibleForClick = true;
        d.delta = {};
        d.dragging = false;
        d.useDragThreshold = true;
        d.pressPosition = d.position;
        d.pointerPressRaycast = d.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over.Get(), d);
        if (d.IsTouch() && d.pointerEnter.Get() != over.Get()) HandlePointerExitAndEnter(d, over.Get());
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(over.Get(), d, UiEventType::PointerDown);
        GameObject* newClick = ExecuteEvents::GetEventHandler(over.Get(), UiEventType::PointerClick);
        if (!newPressed) newPressed = newClick;
        const double now = Time::unscaledTime;
        if (newPressed && newPressed == d.lastPress.Get()) {
            d.clickCount = now - d.clickTime < DOUBLE_CLICK_TIME ? d.clickCount + 1 : 1;
        } else {
            d.clickCount = 1;
        }
        d.clickTime = now;
        d.pointerPress = Ref<GameObject>(newPressed);
        d.rawPointerPress = over;
        d.pointerClick = Ref<GameObject>(newClick);
        d.lastPress = Ref<GameObject>(newPressed);
        d.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler(over.Get(), UiEventType::Drag));
        if (d.pointerDrag.Get())
            ExecuteEvents::Execute(d.pointerDrag.Get(), d, UiEventType::InitializePotentialDrag);
    }
    if (released) {
        ExecuteEvents::Execute(d.pointerPress.Get(), d, UiEventType::PointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler(over.Get(), UiEventType::PointerClick);
        if (d.pointerClick.Get() && d.pointerClick.Get() == clickHandler && d.eligibleForClick)
            ExecuteEvents::Execute(d.pointerClick.Get(), d, UiEventType::PointerClick);
        if (d.pointerDrag.Get() && d.dragging)
            ExecuteEvents::ExecuteHierarchy(over.Get(), d, UiEventType::Drop);
        d.eligibleForClick = false;
        d.pointerPress.Reset();
        d.rawPointerPress.Reset();
        d.pointerClick.Reset();
        if (d.pointerDrag.Get() && d.dragging)
            ExecuteEvents::Execute(d.pointerDrag.Get(), d, UiEventType::EndDrag);
        d.dragging = false;
        d.pointerDrag.Reset();
        if (d.IsTouch()) {
            HandlePointerExitAndEnter(d, nullptr);
        } else if (over.Get() != d.pointerEnter.Get()) {
            HandlePointerExitAndEnter(d, nullptr);
            HandlePointerExitAndEnter(d, over.Get());
        }
    }
}

void PointerInputModule::ProcessMove(PointerEventData& d) {
    HandlePointerExitAndEnter(d, d.pointerCurrentRaycast.gameObject.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& d) {
    if (!d.IsPointerMoving() || !d.pointerDrag.Get()) return;
    if (!d.dragging) {
        const EventSystem* es = GetEventSystem();
        const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 5.0f;
        const Vec2 moved = d.position - d.pressPosition;
        if (!d.useDragThreshold || moved.x * moved.x + moved.y * moved.y >= threshold * threshold) {
            ExecuteEvents::Execute(d.pointerDrag.Get(), d, UiEventType::BeginDrag);
            d.dragging = true;
        }
    }
    if (d.dragging) {
        // A drag takes the pointer: the pressed object no longer gets a click.
        if (d.pointerPress.Get() != d.pointerDrag.Get()) {
            ExecuteEvents::Execute(d.pointerPress.Get(), d, UiEventType::PointerUp);
            d.eligibleForClick = false;
            d.pointerPress.Reset();
            d.rawPointerPress.Reset();
        }
        ExecuteEvents::Execute(d.pointerDrag.Get(), d, UiEventType::Drag);
    }
}

} // namespace velmo
