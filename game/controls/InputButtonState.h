#pragma once

namespace velmo {

// A press latch: reading it marks it as asked for this frame. The start-of-frame step forgets the mark,
// the end-of-frame step forgets the edges.
class InputButtonState {
public:
    bool IsPressed() {
        wasChecked = true;
        return isPressed;
    }
    bool WasPressed() {
        wasChecked = true;
        return wasPressed;
    }
    bool WasReleased() {
        wasChecked = true;
        return wasReleased;
    }
    bool WasChecked() const { return wasChecked; }

    void Press() {
        isPressed = true;
        wasPressed = true;
    }
    void Release() {
        isPressed = false;
        wasReleased = true;
    }
    void BeginFrame() { wasChecked = false; }
    void EndFrame() { wasPressed = wasReleased = false; }

    bool isPressed = false;
    bool wasPressed = false;
    bool wasReleased = false;
    bool wasChecked = false;
};

} // namespace velmo
