#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/input/PadControl.h"
#include "engine/platform/RawInput.h"

#include <nlohmann/json.hpp>

#include <SDL.h>

#include <string>
#include <vector>

namespace velmo {

enum class MouseControl { LeftButton = 1, MiddleButton = 2, RightButton = 3, Button4 = 4, Button5 = 5 };

template <> struct EnumInfo<MouseControl> {
    static constexpr std::pair<MouseControl, const char*> values[] = {
        {MouseControl::LeftButton, "LeftButton"},   {MouseControl::MiddleButton, "MiddleButton"},
        {MouseControl::RightButton, "RightButton"}, {MouseControl::Button4, "Button4"},
        {MouseControl::Button5, "Button5"},
    };
};

// How analog pad sources become values: below the dead zone a stick or trigger reads 0, above it the rest
// of the travel is rescaled to 0..1.
struct AnalogSettings {
    float stickDeadZone = 0.15f;
    float triggerDeadZone = 0.05f;
};

// One source of an action: a key or a key combination (every key held), a pad control, or a mouse button.
class InputBinding {
public:
    static constexpr size_t MAX_COMBINATION_KEYS = 4;

    static InputBinding Key(SDL_Scancode key);
    // Modifiers first, the main key last; the order does not matter for matching.
    static InputBinding KeyCombination(std::vector<SDL_Scancode> keys);
    static InputBinding Pad(PadControl control);
    static InputBinding Mouse(MouseControl button);

    InputDevice DeviceClass() const { return device_; }
    const std::vector<SDL_Scancode>& Keys() const { return keys_; }
    PadControl Control() const { return pad_; }
    MouseControl MouseButton() const { return mouse_; }
    bool IsAnalog() const;

    // "Left Shift + A", "Action1", "Mouse LeftButton"
    std::string Name() const;
    bool operator==(const InputBinding& other) const;

    // 0..1 this frame; digital sources are 0 or 1.
    float Value(const RawInput& raw, const AnalogSettings& analog) const;
    // Latched this frame from the events, so a press and release inside one frame shows both.
    bool WentDown(const RawInput& raw) const;
    bool WentUp(const RawInput& raw) const;

    // {"keys": ["Left Shift", "A"]} | {"pad": "Action1"} | {"mouse": "LeftButton"}
    nlohmann::json ToJson() const;
    static bool FromJson(const nlohmann::json& j, InputBinding& out, std::string& error);

private:
    InputDevice device_ = InputDevice::None;
    std::vector<SDL_Scancode> keys_;
    PadControl pad_ = PadControl::Action1;
    MouseControl mouse_ = MouseControl::LeftButton;
};

} // namespace velmo
