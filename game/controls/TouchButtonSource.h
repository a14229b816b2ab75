#pragma once

namespace velmo {

// The touch half of the logical input queries: the on-screen overlay implements it on its component and
// hands itself to InputManager::SetTouchButtonSource. Asking a button marks it as asked in this frame
// (which is what shows it), so InputManager asks only when the binding did not already answer.
class TouchButtonSource {
public:
    enum class Button { UpArrow, DownArrow, LeftArrow, RightArrow, Confirm, Cancel, Special, Book };

    virtual ~TouchButtonSource() = default;
    virtual bool TouchWasPressed(Button button) = 0;
    virtual bool TouchIsPressed(Button button) = 0;
    virtual bool TouchWasReleased(Button button) = 0;
};

} // namespace velmo
