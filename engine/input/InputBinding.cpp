#include "engine/input/InputBinding.h"

#include "engine/input/KeyNames.h"

#include <algorithm>
#include <cmath>

namespace velmo {

InputBinding InputBinding::Key(SDL_Scancode key) {
    return KeyCombination({key});
}

InputBinding InputBinding::KeyCombination(std::vector<SDL_Scancode> keys) {
    InputBinding b;
    b.device_ = InputDevice::Keyboard;
    for (SDL_Scancode k : keys)
        if (k > SDL_SCANCODE_UNKNOWN && k < SDL_NUM_SCANCODES &&
            std::find(b.keys_.begin(), b.keys_.end(), k) == b.keys_.end() &&
            b.keys_.size() < MAX_COMBINATION_KEYS)
            b.keys_.push_back(k);
    return b;
}

InputBinding InputBinding::Pad(PadControl control) {
    InputBinding b;
    b.device_ = InputDevice::Gamepad;
    b.pad_ = control;
    return b;
}

InputBinding InputBinding::Mouse(MouseControl button) {
    InputBinding b;
    b.device_ = InputDevice::Mouse;
    b.mouse_ = button;
    return b;
}

bool InputBinding::IsAnalog() const {
    return device_ == InputDevice::Gamepad && SourceOf(pad_).IsAnalog();
}

std::string InputBinding::Name() const {
    switch (device_) {
    case InputDevice::Keyboard: {
        std::string s;
        for (SDL_Scancode k : keys_)
            s += (s.empty() ? "" : " + ") + KeyName(k);
        return s;
    }
    case InputDevice::Gamepad:
        return EnumName(pad_);
    case InputDevice::Mouse:
        return std::string("Mouse ") + EnumName(mouse_);
    default:
        return "None";
    }
}

bool InputBinding::operator==(const InputBinding& other) const {
    if (device_ != other.device_) return false;
    switch (device_) {
    case InputDevice::Keyboard: {
        if (keys_.size() != other.keys_.size()) return false;
        for (SDL_Scancode k : keys_)
            if (std::find(other.keys_.begin(), other.keys_.end(), k) == other.keys_.end()) return false;
        return true;
    }
    case InputDevice::Gamepad:
        return pad_ == other.pad_;
    case InputDevice::Mouse:
        return mouse_ == other.mouse_;
    default:
        return true;
    }
}

float InputBinding::Value(const RawInput& raw, const AnalogSettings& analog) const {
    switch (device_) {
    case InputDevice::Keyboard:
        if (keys_.empty()) return 0.0f;
        for (SDL_Scancode k : keys_)
            if (!raw.KeyHeld(k)) return 0.0f;
        return 1.0f;
    case InputDevice::Gamepad: {
        PadControlSource src = SourceOf(pad_);
        if (!src.IsAnalog()) return raw.ButtonHeld(src.button) ? 1.0f : 0.0f;
        float v = raw.Axis(src.axis) * static_cast<float>(src.sign);
        bool trigger =
            src.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || src.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
        float dead = std::clamp(trigger ? analog.triggerDeadZone : analog.stickDeadZone, 0.0f, 0.95f);
        if (!(v > dead)) return 0.0f;
        return std::clamp((v - dead) / (1.0f - dead), 0.0f, 1.0f);
    }
    case InputDevice::Mouse:
        return raw.MouseHeld(static_cast<int>(mouse_)) ? 1.0f : 0.0f;
    default:
        return 0.0f;
    }
}

bool InputBinding::WentDown(const RawInput& raw) const {
    switch (device_) {
    case InputDevice::Keyboard: {
        // The combination completes this frame: one of its keys went down and every other is down too.
        bool any = false;
        for (SDL_Scancode k : keys_) {
            bool down = raw.KeyDown(k);
            if (!down && !raw.KeyHeld(k)) return false;
            any = any || down;
        }
        return any;
    }
    case InputDevice::Gamepad: {
        PadControlSource src = SourceOf(pad_);
        return !src.IsAnalog() && raw.ButtonDown(src.button);
    }
    case InputDevice::Mouse:
        return raw.MouseDown(static_cast<int>(mouse_));
    default:
        return false;
    }
}

bool InputBinding::WentUp(const RawInput& raw) const {
    switch (device_) {
    case InputDevice::Keyboard:
        for (SDL_Scancode k : keys_)
            if (raw.KeyUp(k)) return true;
        return false;
    case InputDevice::Gamepad: {
        PadControlSource src = SourceOf(pad_);
        return !src.IsAnalog() && raw.ButtonUp(src.button);
    }
    case InputDevice::Mouse:
        return raw.MouseUp(static_cast<int>(mouse_));
    default:
        return false;
    }
}

nlohmann::json InputBinding::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    switch (device_) {
    case InputDevice::Keyboard: {
        auto keys = nlohmann::json::array();
        for (SDL_Scancode k : keys_)
            keys.push_back(KeyName(k));
        j["keys"] = std::move(keys);
        break;
    }
    case InputDevice::Gamepad:
        j["pad"] = EnumName(pad_);
        break;
    case InputDevice::Mouse:
        j["mouse"] = EnumName(mouse_);
        break;
    default:
        break;
    }
    return j;
}

bool InputBinding::FromJson(const nlohmann::json& j, InputBinding& out, std::string& error) {
    if (!j.is_object() || j.size() != 1) {
        error = "a binding is an object with one of \"keys\", \"pad\" or \"mouse\"";
        return false;
    }
    if (auto it = j.find("keys"); it != j.end()) {
        if (!it->is_array() || it->empty() || it->size() > MAX_COMBINATION_KEYS) {
            error = "\"keys\" must list 1 to 4 key names";
            return false;
        }
        std::vector<SDL_Scancode> keys;
        for (auto& k : *it) {
            SDL_Scancode sc = SDL_SCANCODE_UNKNOWN;
            if (!k.is_string() || !KeyFromName(k.get<std::string>(), sc)) {
                error = "unknown key " + k.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                return false;
            }
            keys.push_back(sc);
        }
        out = KeyCombination(std::move(keys));
        return true;
    }
    if (auto it = j.find("pad"); it != j.end()) {
        PadControl c{};
        if (!it->is_string() || !EnumFromName(it->get<std::string>(), c)) {
            error =
                "unknown pad control " + it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return false;
        }
        out = Pad(c);
        return true;
    }
    if (auto it = j.find("mouse"); it != j.end()) {
        MouseControl m{};
        if (!it->is_string() || !EnumFromName(it->get<std::string>(), m)) {
            error =
                "unknown mouse button " + it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            return false;
        }
        out = Mouse(m);
        return true;
    }
    error = "a binding needs \"keys\", \"pad\" or \"mouse\"";
    return false;
}

} // namespace velmo
