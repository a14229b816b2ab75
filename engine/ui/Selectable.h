#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/UiEventHandler.h"

namespace velmo {

class AxisEventData;
class Graphic;
class PointerEventData;

// Base of the widgets that can be pointed at, pressed and selected (buttons, sliders, scroll bars).
// It tints `targetGraphic` by state (normal, highlighted under the pointer, pressed, selected, disabled)
// and moves the selection on move events by `navigation`. Interactable only while `interactable` and
// every canvas group above allows it. Tints change at once.
class Selectable : public Component, public UiEventHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Navigation navigation;
    Ref<Graphic> targetGraphic;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("interactable", interactable);
        v("transition", transition);
        v("colors", colors);
        v("navigation", navigation);
        v("targetGraphic", targetGraphic);
    }

    bool IsInteractable() const;
    void SetInteractable(bool value);
    // Makes this the event system's selection.
    void Select();
    SelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }

    // The selectable a move in `dir` (world space) reaches, or null.
    Selectable* FindSelectable(Vec2 dir) const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    bool HandlesUiEvent(UiEventType type) const override;
    void OnUiEvent(UiEventType type, BaseEventData& data) override;

    virtual void OnPointerEnter(PointerEventData& data);
    virtual void OnPointerExit(PointerEventData& data);
    virtual void OnPointerDown(PointerEventData& data);
    virtual void OnPointerUp(PointerEventData& data);
    virtual void OnSelect(BaseEventData& data);
    virtual void OnDeselect(BaseEventData& data);
    virtual void OnMove(AxisEventData& data);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Applies the tint of a state.
    virtual void DoStateTransition(SelectionState state);
    void EvaluateAndTransition();
    bool HasSelection() const { return hasSelection_; }

private:
    void Navigate(AxisEventData& data, Selectable* target);
    bool pointerInside_ = false, pointerDown_ = false, hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownValid_ = false;
};

template <> struct EnumInfo<Selectable::Transition> {
    static constexpr std::pair<Selectable::Transition, const char*> values[] = {
        {Selectable::Transition::None, "None"}, {Selectable::Transition::ColorTint, "ColorTint"}};
};

} // namespace velmo
