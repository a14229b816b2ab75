#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace velmo {

class RectTransform;

// A value between minValue and maxValue set by dragging or tapping along it, or by moves along its axis
// while selected. `fillRect` stretches from the start to the value, `handleRect` stands at the value
// (both placed by anchors inside their parents). onValueChanged fires synchronously, only when the value
// really changes, also when set from code; SetValueWithoutNotify moves it silently.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    template <class V> void Fields(V& v) {
        Selectable::Fields(v);
        v("fillRect", fillRect);
        v("handleRect", handleRect);
        v("direction", direction);
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("wholeNumbers", wholeNumbers);
        v("value", value_);
        v("onValueChanged", onValueChanged);
    }

    float Value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }
    void SetMinValue(float v);
    void SetMaxValue(float v);

    bool HandlesUiEvent(UiEventType type) const override;
    void OnUiEvent(UiEventType type, BaseEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;
    Selectable* FindSelectableOnLeft() const override;
    Selectable* FindSelectableOnRight() const override;
    Selectable* FindSelectableOnUp() const override;
    Selectable* FindSelectableOnDown() const override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& data);
    bool Horizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool Reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    float StepSize() const { return wholeNumbers ? 1 : (maxValue - minValue) * 0.1f; }

    float value_ = 0;
    Vec2 offset_;
};

template <> struct EnumInfo<Slider::Direction> {
    static constexpr std::pair<Slider::Direction, const char*> values[] = {
        {Slider::Direction::LeftToRight, "LeftToRight"},
        {Slider::Direction::RightToLeft, "RightToLeft"},
        {Slider::Direction::BottomToTop, "BottomToTop"},
        {Slider::Direction::TopToBottom, "TopToBottom"}};
};

} // namespace velmo
