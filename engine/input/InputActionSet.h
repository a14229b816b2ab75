#pragma once
#include "engine/core/Signal.h"
#include "engine/input/InputAction.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

class InputSystem;
class RawInput;

// What listening for a new binding accepts, and who vets what it finds.
struct BindingListenOptions {
    bool includeKeys = true;
    bool includeControllers = true;
    bool includeMouseButtons = false;
    // Shift, Control, Alt and the system key bind on their own as soon as they go down; otherwise they wait
    // for a key to form a combination with (and bind alone when let go first).
    bool includeModifiersAsFirstClassKeys = false;
    // A binding another action of the set has may be given to this one too.
    bool allowDuplicateBindingsPerSet = false;
    // Pad sticks and triggers count once pushed this far.
    float analogListenThreshold = 0.5f;
};

enum class BindingRejection { Vetoed, AlreadyBound, BoundInSet };

// A named list of actions, updated together once a frame. It registers itself with the running
// InputSystem when created and leaves it when destroyed.
class InputActionSet {
public:
    static constexpr int FORMAT_VERSION = 1;
    static constexpr size_t MAX_TEXT_BYTES = 64 * 1024;
    static constexpr size_t MAX_BINDINGS_PER_ACTION = 16;

    InputActionSet();
    virtual ~InputActionSet();
    InputActionSet(const InputActionSet&) = delete;
    InputActionSet& operator=(const InputActionSet&) = delete;

    InputAction& CreateAction(const std::string& name);
    // The first action of that name, in creation order.
    InputAction* GetAction(const std::string& name) const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }

    AnalogSettings analog;
    BindingListenOptions listenOptions;

    // Called with the action and the binding found while listening, before it is applied; every callback
    // must answer true for it to be applied. Use the ids to remove them.
    int AddBindingFoundCallback(std::function<bool(InputAction&, const InputBinding&)> callback);
    void RemoveBindingFoundCallback(int id);
    Signal<InputAction&, const InputBinding&> bindingAdded;
    Signal<InputAction&, const InputBinding&, BindingRejection> bindingRejected;
    // The device class of the last binding that pressed one of the actions, when it changes.
    Signal<InputDevice> lastInputTypeChanged;

    InputDevice LastDeviceClass() const { return lastDeviceClass_; }
    // For pads, SDL's controller type of the pad used last (unknown for other devices).
    SDL_GameControllerType LastDeviceStyle() const { return lastDeviceStyle_; }

    InputAction* ListeningAction() const { return listening_; }
    bool IsListeningForBinding() const { return listening_ != nullptr; }
    void StopListening();

    // Every action forgets its state (see InputAction::ClearState).
    void ClearState();
    // Every action gets its default bindings back.
    void ResetToDefaults();

    // Bindings of every action as versioned JSON text.
    std::string Save() const;
    // Replaces the bindings of the actions the text names (others keep theirs). All or nothing: on any
    // error the set is unchanged and `error` says why.
    bool Load(const std::string& text, std::string& error);

    // Advances every action by one frame; the InputSystem calls it in the input phase.
    void Update(const RawInput& raw, const InputSystem* system);

private:
    friend class InputAction;
    friend class InputSystem;
    void StartListening(InputAction& action, std::optional<InputBinding> replacing);
    void Listen(const RawInput& raw, const InputSystem* system);
    std::optional<InputBinding> DetectBinding(const RawInput& raw);
    void Offer(const InputBinding& binding);
    void NoteDevice(const InputBinding& binding, const InputSystem* system);

    std::vector<std::unique_ptr<InputAction>> actions_;
    InputSystem* system_ = nullptr;
    struct FoundCallback {
        int id;
        std::function<bool(InputAction&, const InputBinding&)> fn;
    };
    std::vector<FoundCallback> foundCallbacks_;
    int lastCallbackId_ = 0;
    InputAction* listening_ = nullptr;
    std::vector<SDL_Scancode> heldModifiers_;
    bool modifierCombined_ = false;
    InputDevice lastDeviceClass_ = InputDevice::None;
    SDL_GameControllerType lastDeviceStyle_ = SDL_CONTROLLER_TYPE_UNKNOWN;
};

} // namespace velmo
