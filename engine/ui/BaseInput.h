#pragma once
#include "engine/core/Vec2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmo {

// The devices as the UI's input modules read them; tests and the game may replace it on a module.
// Positions are screen points (frame pixels from the bottom-left, y up): the mouse is mapped through the
// window's letterbox, touches (0..1 of the window) likewise; headless, the mouse is in frame pixels
// already and touches map straight onto the frame.
// Named buttons and axes, the engine's input configuration for menus:
//   "Submit": Return, keypad Enter, Space, pad A;  "Cancel": Escape, pad B;
//   "Horizontal": Left/Right, A/D, pad stick and d-pad;  "Vertical": Down/Up, S/W, pad stick and d-pad.
class BaseInput {
public:
    struct Touch {
        int fingerId = 0;
        Vec2 position;
        bool began = false; // this frame
        bool ended = false; // this frame
    };

    virtual ~BaseInput() = default;
    virtual bool MousePresent() const;
    virtual Vec2 MousePosition() const;
    // 0 left, 1 right, 2 middle.
    virtual bool GetMouseButtonDown(int button) const;
    virtual bool GetMouseButtonUp(int button) const;
    virtual bool GetMouseButton(int button) const;
    virtual Vec2 MouseScrollDelta() const;
    virtual bool TouchSupported() const { return true; }
    virtual std::vector<Touch> Touches() const;
    virtual bool GetButtonDown(const std::string& name) const;
    virtual float GetAxisRaw(const std::string& name) const;
    virtual bool HasFocus() const;

    // Window pixels (mouse) and 0..1 of the window (touch) to screen points.
    static Vec2 WindowToScreen(Vec2 windowPixels);
    static Vec2 NormalisedToScreen(Vec2 normalised);
};

} // namespace velmo
