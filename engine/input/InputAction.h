#pragma once
#include "engine/input/InputBinding.h"

#include <optional>
#include <string>
#include <vector>

namespace velmo {

class InputActionSet;
class RawInput;

// A named logical button: an ordered list of bindings (the player's), the defaults they reset to, and this
// frame's state. Pressed means the strongest binding's value is above the state threshold. The state is
// advanced once a frame by its set (InputSystem's UpdateInput phase).
class InputAction {
public:
    InputAction(std::string name, InputActionSet* owner) : name_(std::move(name)), owner_(owner) {}
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name_; }
    InputActionSet* Owner() const { return owner_; }

    bool WasPressed() const { return wasPressed_; }
    bool IsPressed() const { return isPressed_; }
    bool WasReleased() const { return wasReleased_; }
    float Value() const { return value_; }

    float StateThreshold() const { return stateThreshold_; }
    void SetStateThreshold(float threshold);

    // A default is also bound at once; ResetBindings() brings back exactly the defaults.
    void AddDefaultBinding(const InputBinding& binding);
    void AddDefaultBinding(SDL_Scancode key) { AddDefaultBinding(InputBinding::Key(key)); }
    void AddDefaultBinding(PadControl control) { AddDefaultBinding(InputBinding::Pad(control)); }
    void AddDefaultBinding(MouseControl button) { AddDefaultBinding(InputBinding::Mouse(button)); }
    // Each key its own binding (not a combination).
    void AddDefaultBinding(std::initializer_list<SDL_Scancode> keys);
    void AddDefaultKeyCombination(std::vector<SDL_Scancode> keys) {
        AddDefaultBinding(InputBinding::KeyCombination(std::move(keys)));
    }

    // In the order they were added; includes bindings of every device class.
    const std::vector<InputBinding>& Bindings() const { return bindings_; }
    const std::vector<InputBinding>& DefaultBindings() const { return defaults_; }
    bool HasBinding(const InputBinding& binding) const;
    // False when the action already has it.
    bool AddBinding(const InputBinding& binding);
    bool RemoveBinding(const InputBinding& binding);
    // Puts `replacement` where `existing` stands; false when `existing` is not bound here.
    bool ReplaceBinding(const InputBinding& existing, const InputBinding& replacement);
    void ClearBindings() { bindings_.clear(); }
    void ResetBindings() { bindings_ = defaults_; }
    // The first binding of that device class, if any.
    std::optional<InputBinding> FirstBindingOf(InputDevice deviceClass) const;

    // Listening for a new binding: the next key, pad control or mouse button pressed (as the set's listen
    // options allow) becomes a binding of this action, added or put in place of `replacing`.
    void ListenForBinding();
    void ListenForBindingReplacing(const InputBinding& replacing);
    void StopListeningForBinding();
    bool IsListeningForBinding() const;
    const std::optional<InputBinding>& ListeningReplaces() const { return listenReplaces_; }

    // Forgets the current state: nothing reads as pressed (or as a value) until every binding has been let
    // go or one is pressed again.
    void ClearState();

    // The binding used last (its device class is the set's last device), if any.
    const std::optional<InputBinding>& LastActiveBinding() const { return lastActive_; }

private:
    friend class InputActionSet;
    // One frame: reads the bindings and computes the edges. Returns the binding used this frame (one that
    // went down, or the one that pressed the action), if any.
    const InputBinding* Update(const RawInput& raw, const AnalogSettings& analog);
    void Silence();

    std::string name_;
    InputActionSet* owner_;
    std::vector<InputBinding> bindings_;
    std::vector<InputBinding> defaults_;
    float stateThreshold_ = 0.0f;

    float value_ = 0.0f;
    bool isPressed_ = false, wasPressed_ = false, wasReleased_ = false;
    bool suppressed_ = false;
    std::optional<InputBinding> listenReplaces_;
    std::optional<InputBinding> lastActive_;
};

} // namespace velmo
