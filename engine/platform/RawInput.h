#pragma once
#include "engine/core/Vec2.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

namespace velmo {

enum class InputDevice { None, Keyboard, Gamepad, Touch, Mouse };

// Device state for this frame, built from platform events. Edges are latched from the events, so a press
// and release inside one frame still reads as went-down (and released) in that frame.
class RawInput {
public:
    struct Touch {
        int64_t fingerId = 0;
        Vec2 position;      // 0..1 of the screen, y down
        bool began = false; // this frame
        bool ended = false; // this frame; dropped next frame
    };

    // Clears this frame's edges and drops ended touches; call before the frame's events.
    void BeginFrame();
    void HandleEvent(const SDL_Event& e);
    // Forgets everything held (scene changes, focus loss): nothing reads as held until pressed again.
    void ClearState();

    bool KeyHeld(SDL_Scancode k) const { return Valid(k) && keys_[k].held; }
    bool KeyDown(SDL_Scancode k) const { return Valid(k) && keys_[k].down; }
    bool KeyUp(SDL_Scancode k) const { return Valid(k) && keys_[k].up; }
    bool AnyKeyDown() const { return anyKeyDown_; }

    bool ButtonHeld(SDL_GameControllerButton b) const { return ValidB(b) && buttons_[b].held; }
    bool ButtonDown(SDL_GameControllerButton b) const { return ValidB(b) && buttons_[b].down; }
    bool ButtonUp(SDL_GameControllerButton b) const { return ValidB(b) && buttons_[b].up; }
    // -1..1
    float Axis(SDL_GameControllerAxis a) const {
        return a >= 0 && a < SDL_CONTROLLER_AXIS_MAX ? axes_[a] : 0.0f;
    }

    const std::vector<Touch>& Touches() const { return touches_; }

    Vec2 MousePosition() const { return mouse_; } // window pixels
    bool MouseHeld(int button) const { return ValidM(button) && mouseButtons_[button].held; }
    bool MouseDown(int button) const { return ValidM(button) && mouseButtons_[button].down; }
    bool MouseUp(int button) const { return ValidM(button) && mouseButtons_[button].up; }

    InputDevice LastDevice() const { return lastDevice_; }

private:
    struct Edge {
        bool held = false, down = false, up = false;
        void Press() {
            if (!held) down = true;
            held = true;
        }
        void Release() {
            if (held) up = true;
            held = false;
        }
    };
    static bool Valid(SDL_Scancode k) { return k > 0 && k < SDL_NUM_SCANCODES; }
    static bool ValidB(SDL_GameControllerButton b) { return b >= 0 && b < SDL_CONTROLLER_BUTTON_MAX; }
    static bool ValidM(int b) { return b >= 1 && b <= 5; }
    Touch* FindTouch(int64_t id);

    std::array<Edge, SDL_NUM_SCANCODES> keys_{};
    std::array<Edge, SDL_CONTROLLER_BUTTON_MAX> buttons_{};
    std::array<float, SDL_CONTROLLER_AXIS_MAX> axes_{};
    std::array<Edge, 6> mouseButtons_{};
    std::vector<Touch> touches_;
    Vec2 mouse_;
    bool anyKeyDown_ = false;
    InputDevice lastDevice_ = InputDevice::None;
};

} // namespace velmo
