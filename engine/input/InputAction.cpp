#include "engine/input/InputAction.h"

#include "engine/input/InputActionSet.h"

#include <algorithm>
#include <cmath>

namespace velmo {

void InputAction::SetStateThreshold(float threshold) {
    stateThreshold_ = std::isfinite(threshold) ? std::clamp(threshold, 0.0f, 0.99f) : 0.0f;
}

void InputAction::AddDefaultBinding(const InputBinding& binding) {
    if (binding.DeviceClass() == InputDevice::None) return;
    if (std::find(defaults_.begin(), defaults_.end(), binding) == defaults_.end())
        defaults_.push_back(binding);
    AddBinding(binding);
}

void InputAction::AddDefaultBinding(std::initializer_list<SDL_Scancode> keys) {
    for (SDL_Scancode k : keys)
        AddDefaultBinding(InputBinding::Key(k));
}

bool InputAction::HasBinding(const InputBinding& binding) const {
    return std::find(bindings_.begin(), bindings_.end(), binding) != bindings_.end();
}

bool InputAction::AddBinding(const InputBinding& binding) {
    if (binding.DeviceClass() == InputDevice::None || HasBinding(binding)) return false;
    bindings_.push_back(binding);
    return true;
}

bool InputAction::RemoveBinding(const InputBinding& binding) {
    auto it = std::find(bindings_.begin(), bindings_.end(), binding);
    if (it == bindings_.end()) return false;
    bindings_.erase(it);
    return true;
}

bool InputAction::ReplaceBinding(const InputBinding& existing, const InputBinding& replacement) {
    auto it = std::find(bindings_.begin(), bindings_.end(), existing);
    if (it == bindings_.end() || replacement.DeviceClass() == InputDevice::None) return false;
    if (existing == replacement) return true;
    if (HasBinding(replacement)) {
        // Already bound elsewhere in the list: the replaced one just goes.
        bindings_.erase(it);
        return true;
    }
    *it = replacement;
    return true;
}

std::optional<InputBinding> InputAction::FirstBindingOf(InputDevice deviceClass) const {
    for (auto& b : bindings_)
        if (b.DeviceClass() == deviceClass) return b;
    return std::nullopt;
}

void InputAction::ListenForBinding() {
    if (owner_) owner_->StartListening(*this, std::nullopt);
}

void InputAction::ListenForBindingReplacing(const InputBinding& replacing) {
    if (owner_) owner_->StartListening(*this, replacing);
}

void InputAction::StopListeningForBinding() {
    if (owner_ && IsListeningForBinding()) owner_->StopListening();
}

bool InputAction::IsListeningForBinding() const {
    return owner_ && owner_->ListeningAction() == this;
}

void InputAction::ClearState() {
    Silence();
    suppressed_ = true;
}

void InputAction::Silence() {
    value_ = 0.0f;
    isPressed_ = wasPressed_ = wasReleased_ = false;
}

const InputBinding* InputAction::Update(const RawInput& raw, const AnalogSettings& analog) {
    float value = 0.0f;
    bool anyDown = false, anyUp = false;
    const InputBinding* strongest = nullptr;
    const InputBinding* tapped = nullptr;
    for (auto& b : bindings_) {
        float v = b.Value(raw, analog);
        if (v > value) {
            value = v;
            strongest = &b;
        }
        if (!b.IsAnalog()) {
            if (b.WentDown(raw)) {
                anyDown = true;
                if (!tapped) tapped = &b;
            }
            if (b.WentUp(raw)) anyUp = true;
        }
    }
    const bool pressed = value > stateThreshold_;
    bool before = isPressed_;

    if (suppressed_) {
        // After a clear, a binding still held does not count; a fresh press (or letting go) re-arms.
        if (anyDown) {
            suppressed_ = false;
            before = false;
        } else {
            if (!pressed) suppressed_ = false;
            Silence();
            return nullptr;
        }
    }

    value_ = value;
    isPressed_ = pressed;
    // Edges from the latched events as well as from the level, so a tap inside one frame (down and up
    // before the frame is read) still goes down and comes up, and a quick re-press is not lost.
    const bool tap = anyDown && !pressed;
    const bool repress = anyDown && anyUp && before && pressed;
    wasPressed_ = (pressed && !before) || tap || repress;
    wasReleased_ = (!pressed && before) || tap || repress;
    // The binding the player just used: one pressed this frame, else the one that made the action go down.
    const InputBinding* used = tapped ? tapped : (wasPressed_ ? strongest : nullptr);
    if (used) lastActive_ = *used;
    return used;
}

} // namespace velmo
