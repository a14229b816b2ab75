#pragma once
#include "engine/core/EngineModule.h"
#include "engine/platform/RawInput.h"

#include <SDL.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace velmo {

class InputActionSet;
class Platform;

// The input-binding service: opens pads as they are connected, keeps track of the device used last, and
// advances every action set once a frame, after the platform events (UpdateInput phase).
class InputSystem : public EngineModule {
public:
    explicit InputSystem(Platform& platform);
    ~InputSystem() override;
    const char* Name() const override { return "InputSystem"; }
    void UpdateInput() override;

    static InputSystem* Current();

    const RawInput& Raw() const;

    // The device class that sent the last press (key, mouse button, pad button or stick pushed past half
    // way, touch), and for pads SDL's controller type of that pad.
    InputDevice LastDevice() const { return lastDevice_; }
    SDL_GameControllerType LastPadType() const { return lastPadType_; }
    // "XboxOne", "PlayStation4", "NintendoSwitchPro", ... "Unknown"
    static const char* PadStyleName(SDL_GameControllerType type);
    int ConnectedPadCount() const { return static_cast<int>(pads_.size()); }

    // Any-key tests on the raw devices.
    bool AnyKeyHeld() const;
    bool AnyKeyWentDown() const;
    bool AnyMouseButtonHeld() const;
    bool AnyMouseButtonWentDown() const;
    // Any pad button held, or any stick or trigger pushed past `threshold`.
    bool AnyPadControlHeld(float threshold = 0.5f) const;

    // The axis as it was at the end of the previous frame (for "pushed past" tests).
    float PreviousAxis(SDL_GameControllerAxis axis) const {
        return axis >= 0 && axis < SDL_CONTROLLER_AXIS_MAX ? previousAxes_[axis] : 0.0f;
    }

private:
    friend class InputActionSet;
    void AddActionSet(InputActionSet& set);
    void RemoveActionSet(InputActionSet& set);
    void OnEvent(const SDL_Event& e);
    void OpenPad(int deviceIndex);
    void ClosePad(SDL_JoystickID instance);
    void NotePad(SDL_JoystickID instance);

    Platform& platform_;
    std::vector<InputActionSet*> sets_;
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_GameControllerType type = SDL_CONTROLLER_TYPE_UNKNOWN;
    };
    std::map<SDL_JoystickID, Pad> pads_;
    InputDevice lastDevice_ = InputDevice::None;
    SDL_GameControllerType lastPadType_ = SDL_CONTROLLER_TYPE_UNKNOWN;
    std::array<float, SDL_CONTROLLER_AXIS_MAX> previousAxes_{};
};

} // namespace velmo
