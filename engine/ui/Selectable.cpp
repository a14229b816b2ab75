#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventDispatch.h"
#include "engine/ui/UiSystem.h"

#include <cmath>
#include <limits>

namespace velmo {

void Selectable::Awake() {
    RectTransform::Of(*gameObject());
    if (!targetGraphic.WasAssigned()) targetGraphic = Ref<Graphic>(gameObject()->GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    if (UiSystem* ui = UiSystem::Get()) ui->Add(this);
    if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == gameObject())
        hasSelection_ = true;
    shownValid_ = false;
    EvaluateAndTransition();
}

void Selectable::OnDisable() {
    if (UiSystem* ui = UiSystem::Get()) ui->Remove(this);
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    DoStateTransition(SelectionState::Normal);
    shownValid_ = false;
}

void Selectable::LateUpdate() {
    // Catches what changes without an event: `interactable` written directly, a canvas group.
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    if (!interactable) {
        if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    if (!es || es->AlreadySelecting()) return;
    es->SetSelectedGameObject(gameObject());
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition() {
    const SelectionState s = CurrentSelectionState();
    if (shownValid_ && s == shown_) return;
    shown_ = s;
    shownValid_ = true;
    DoStateTransition(s);
}

void Selectable::DoStateTransition(SelectionState state) {
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (state) {
    case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
    default:
        break;
    }
    const float m = colors.colorMultiplier;
    g->SetTransitionTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

Selectable* Selectable::FindSelectable(Vec2 dir) const {
    const float len = dir.Length();
    if (len <= 0) return nullptr;
    dir = dir / len;
    UiSystem* ui = UiSystem::Get();
    if (!ui) return nullptr;
    Vec2 corners[4];
    RectTransform::Of(*gameObject()).GetWorldCorners(corners);
    const Vec2 center = (corners[0] + corners[2]) * 0.5f;
    // From the edge of this rectangle facing the move, so a wide neighbour right beside us wins.
    const Vec2 half = (corners[2] - corners[0]) * 0.5f;
    const Vec2 from{center.x + dir.x * std::fabs(half.x), center.y + dir.y * std::fabs(half.y)};
    float best = -std::numeric_limits<float>::infinity();
    Selectable* found = nullptr;
    for (Selectable* s : ui->Selectables()) {
        if (s == this || !s->IsInteractable() || s->navigation.mode == Navigation::Mode::None) continue;
        Vec2 c[4];
        RectTransform::Of(*s->gameObject()).GetWorldCorners(c);
        const Vec2 to = (c[0] + c[2]) * 0.5f - from;
        const float dot = to.x * dir.x + to.y * dir.y;
        if (dot <= 0) continue;
        const float score = dot / (to.x * to.x + to.y * to.y);
        if (score > best) {
            best = score;
            found = s;
        }
    }
    return found;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.Get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({-1, 0});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.Get();
    if (navigation.mode == Navigation::Mode::Horizontal || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({1, 0});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.Get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({0, 1});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.Get();
    if (navigation.mode == Navigation::Mode::Vertical || navigation.mode == Navigation::Mode::Automatic)
        return FindSelectable({0, -1});
    return nullptr;
}

bool Selectable::HandlesUiEvent(UiEventType type) const {
    switch (type) {
    case UiEventType::PointerEnter:
    case UiEventType::PointerExit:
    case UiEventType::PointerDown:
    case UiEventType::PointerUp:
    case UiEventType::Select:
    case UiEventType::Deselect:
    case UiEventType::Move:
        return true;
    default:
        return false;
    }
}

void Selectable::OnUiEvent(UiEventType type, BaseEventData& data) {
    DispatchUiEvent(*this, type, data);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    if (IsInteractable() && navigation.mode != Navigation::Mode::None)
        if (EventSystem* es = data.GetEventSystem()) es->SetSelectedGameObject(gameObject(), &data);
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::Navigate(AxisEventData& data, Selectable* target) {
    if (target && target->IsActiveAndEnabled()) {
        data.Use();
        if (EventSystem* es = data.GetEventSystem()) es->SetSelectedGameObject(target->gameObject(), &data);
    }
}

void Selectable::OnMove(AxisEventData& data) {
    switch (data.moveDir) {
    case MoveDirection::Left:
        Navigate(data, FindSelectableOnLeft());
        break;
    case MoveDirection::Right:
        Navigate(data, FindSelectableOnRight());
        break;
    case MoveDirection::Up:
        Navigate(data, FindSelectableOnUp());
        break;
    case MoveDirection::Down:
        Navigate(data, FindSelectableOnDown());
        break;
    default:
        break;
    }
}

} // namespace velmo
