#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"

#include <cmath>

namespace velmo {

bool StandaloneInputModule::IsModuleSupported() const {
    return forceModuleActive || Input().MousePresent() || Input().TouchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() {
    if (!BaseInputModule::ShouldActivateModule()) return false;
    const BaseInput& in = Input();
    const Vec2 m = mousePosition_ - lastMousePosition_;
    return forceModuleActive || in.GetButtonDown(submitButton) || in.GetButtonDown(cancelButton) ||
           in.GetAxisRaw(horizontalAxis) != 0 || in.GetAxisRaw(verticalAxis) != 0 ||
           (m.x * m.x + m.y * m.y > 0) || in.GetMouseButtonDown(0) || !in.Touches().empty();
}

void StandaloneInputModule::ActivateModule() {
    if (!Input().HasFocus()) return;
    mousePosition_ = lastMousePosition_ = Input().MousePosition();
    EventSystem* es = GetEventSystem();
    if (!es) return;
    GameObject* toSelect = es->CurrentSelectedGameObject();
    if (!toSelect) toSelect = es->firstSelectedGameObject.Get();
    es->SetSelectedGameObject(toSelect, &GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
    ClearSelection();
}

void StandaloneInputModule::UpdateModule() {
    if (!Input().HasFocus()) {
        // Let go of a drag held when the focus went: release it over whatever is under it.
        if (PointerEventData* d = GetPointer(MOUSE_LEFT_ID); d && d->pointerDrag.Get() && d->dragging)
            ProcessPress(*d, false, true);
        return;
    }
    lastMousePosition_ = mousePosition_;
    mousePosition_ = Input().MousePosition();
}

void StandaloneInputModule::Process() {
    if (!Input().HasFocus()) return;
    bool used = SendUpdateEventToSelectedObject();
    if (!ProcessTouchEvents() && Input().MousePresent()) ProcessMouseEvent();
    EventSystem* es = GetEventSystem();
    if (es && es->sendNavigationEvents) {
        if (!used) used = SendMoveEventToSelectedObject();
        if (!used) SendSubmitEventToSelectedObject();
    }
}

bool StandaloneInputModule::ProcessTouchEvents() {
    const std::vector<BaseInput::Touch> touches = Input().Touches();
    for (const BaseInput::Touch& t : touches) {
        bool pressed = false, released = false;
        PointerEventData& d = GetTouchPointerEventData(t, pressed, released);
        ProcessPress(d, pressed, released);
        if (!released) {
            ProcessMove(d);
            ProcessDrag(d);
        } else {
            RemovePointerData(d.pointerId);
        }
    }
    return !touches.empty();
}

void StandaloneInputModule::ProcessMouseEvent() {
    ButtonState b[3];
    GetMousePointerEventData(b);
    Ref<GameObject> over = b[0].data->pointerCurrentRaycast.gameObject;
    ProcessPress(*b[0].data, b[0].pressed, b[0].released);
    ProcessMove(*b[0].data);
    ProcessDrag(*b[0].data);
    for (int i = 1; i < 3; ++i) {
        ProcessPress(*b[i].data, b[i].pressed, b[i].released);
        ProcessDrag(*b[i].data);
    }
    if (b[0].data->IsScrolling()) {
        GameObject* handler = ExecuteEvents::GetEventHandler(over.Get(), UiEventType::Scroll);
        ExecuteEvents::Execute(handler, *b[0].data, UiEventType::Scroll);
    }
}

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* es = GetEventSystem();
    if (!es || !es->CurrentSelectedGameObject()) return false;
    BaseEventData& d = GetBaseEventData();
    ExecuteEvents::Execute(es->CurrentSelectedGameObject(), d, UiEventType::UpdateSelected);
    return d.used;
}

Vec2 StandaloneInputModule::GetRawMoveVector() {
    const BaseInput& in = Input();
    Vec2 m{in.GetAxisRaw(horizontalAxis), in.GetAxisRaw(verticalAxis)};
    auto sign = [](float v) { return v > 0.5f ? 1.0f : (v < -0.5f ? -1.0f : 0.0f); };
    return {sign(m.x), sign(m.y)};
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    const double now = Time::unscaledTime;
    const Vec2 movement = GetRawMoveVector();
    if (movement.x == 0 && movement.y == 0) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    const bool similarDir = movement.x * lastMoveVector_.x + movement.y * lastMoveVector_.y > 0;
    if (similarDir && consecutiveMoveCount_ == 1) {
        if (now <= prevActionTime_ + repeatDelay) return false;
    } else if (inputActionsPerSecond > 0 && now <= prevActionTime_ + 1.0 / inputActionsPerSecond) {
        return false;
    }
    AxisEventData& axis = GetAxisEventData(movement.x, movement.y, 0.6f);
    if (axis.moveDir != MoveDirection::None) {
        if (EventSystem* es = GetEventSystem())
            ExecuteEvents::Execute(es->CurrentSelectedGameObject(), axis, UiEventType::Move);
        if (!similarDir) consecutiveMoveCount_ = 0;
        ++consecutiveMoveCount_;
        prevActionTime_ = now;
        lastMoveVector_ = movement;
    } else {
        consecutiveMoveCount_ = 0;
    }
    return axis.used;
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* es = GetEventSystem();
    if (!es || !es->CurrentSelectedGameObject()) return false;
    BaseEventData& d = GetBaseEventData();
    if (Input().GetButtonDown(submitButton))
        ExecuteEvents::Execute(es->CurrentSelectedGameObject(), d, UiEventType::Submit);
    if (Input().GetButtonDown(cancelButton))
        ExecuteEvents::Execute(es->CurrentSelectedGameObject(), d, UiEventType::Cancel);
    return d.used;
}

} // namespace velmo
