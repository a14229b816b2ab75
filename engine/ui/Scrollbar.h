#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiEvent.h"

namespace velmo {

class RectTransform;

// A position 0..1 over a longer content: the handle is `size` (0..1) of the track long and stands at
// `value`; dragging the handle moves it, a press on the track pages by one handle length toward the
// pointer, moves along its axis step it. numberOfSteps > 1 snaps the value to that many positions.
// onValueChanged fires synchronously and only on a real change, also when set from code.
class Scrollbar : public Selectable {
public:
    using Direction = Slider::Direction;

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;
    UiEvent<float> onValueChanged;

    template <class V> void Fields(V& v) {
        Selectable::Fields(v);
        v("handleRect", handleRect);
        v("direction", direction);
        v("value", value_);
        v("size", size_);
        v("numberOfSteps", numberOfSteps);
        v("onValueChanged", onValueChanged);
    }

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return size_; }
    void SetSize(float s);

    bool HandlesUiEvent(UiEventType type) const override;
    void OnUiEvent(UiEventType type, BaseEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Snap(float v) const;
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& data);
    bool Horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float value_ = 0;
    float size_ = 0.2f;
    Vec2 offset_;
    bool draggingHandle_ = false;
};

} // namespace velmo
