#include "engine/input/InputSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionSet.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <cmath>

namespace velmo {

InputSystem::InputSystem(Platform& platform) : platform_(platform) {
    // Bind pads by button position, not by the letters printed on them.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    platform_.AddEventListener([this](const SDL_Event& e) { OnEvent(e); });
}

InputSystem::~InputSystem() {
    for (InputActionSet* s : sets_)
        s->system_ = nullptr;
    // SDL may already have shut its pads down (and freed them) when the engine goes.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (auto& [id, pad] : pads_)
            if (pad.controller) SDL_GameControllerClose(pad.controller);
}

InputSystem* InputSystem::Current() {
    Engine* e = Engine::TryGet();
    return e ? e->GetModule<InputSystem>() : nullptr;
}

const RawInput& InputSystem::Raw() const {
    return platform_.Input();
}

void InputSystem::AddActionSet(InputActionSet& set) {
    if (std::find(sets_.begin(), sets_.end(), &set) == sets_.end()) sets_.push_back(&set);
    set.system_ = this;
}

void InputSystem::RemoveActionSet(InputActionSet& set) {
    sets_.erase(std::remove(sets_.begin(), sets_.end(), &set), sets_.end());
    set.system_ = nullptr;
}

void InputSystem::UpdateInput() {
    const RawInput& raw = platform_.Input();
    // A set's callbacks may create or destroy sets; walk a copy and skip those gone meanwhile.
    auto sets = sets_;
    for (InputActionSet* s : sets)
        if (std::find(sets_.begin(), sets_.end(), s) != sets_.end()) s->Update(raw, this);
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        previousAxes_[a] = raw.Axis(static_cast<SDL_GameControllerAxis>(a));
}

void InputSystem::OpenPad(int deviceIndex) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) || !SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) {
        Log::Warning("Input: cannot open pad {}: {}", deviceIndex, SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    if (pads_.count(id)) {
        SDL_GameControllerClose(c); // already open: SDL counts opens, keep one
        return;
    }
    Pad pad;
    pad.controller = c;
    pad.type = SDL_GameControllerGetType(c);
    pads_[id] = pad;
    const char* name = SDL_GameControllerName(c);
    Log::Info("Input: pad connected: {} ({})", name ? name : "unnamed", PadStyleName(pad.type));
}

void InputSystem::ClosePad(SDL_JoystickID instance) {
    auto it = pads_.find(instance);
    if (it == pads_.end()) return;
    if (it->second.controller) SDL_GameControllerClose(it->second.controller);
    pads_.erase(it);
    Log::Info("Input: pad disconnected");
}

void InputSystem::NotePad(SDL_JoystickID instance) {
    lastDevice_ = InputDevice::Gamepad;
    auto it = pads_.find(instance);
    if (it != pads_.end()) {
        lastPadType_ = it->second.type;
    } else if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        SDL_GameController* c = SDL_GameControllerFromInstanceID(instance);
        lastPadType_ = c ? SDL_GameControllerGetType(c) : SDL_CONTROLLER_TYPE_UNKNOWN;
    } else {
        lastPadType_ = SDL_CONTROLLER_TYPE_UNKNOWN;
    }
}

void InputSystem::OnEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        OpenPad(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        ClosePad(e.cdevice.which);
        break;
    case SDL_KEYDOWN:
        if (!e.key.repeat) lastDevice_ = InputDevice::Keyboard;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID) lastDevice_ = InputDevice::Mouse;
        break;
    case SDL_FINGERDOWN:
        lastDevice_ = InputDevice::Touch;
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        NotePad(e.cbutton.which);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (std::abs(e.caxis.value / 32767.0f) > 0.5f) NotePad(e.caxis.which);
        break;
    default:
        break;
    }
}

const char* InputSystem::PadStyleName(SDL_GameControllerType type) {
    switch (type) {
    case SDL_CONTROLLER_TYPE_XBOX360:
        return "Xbox360";
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return "XboxOne";
    case SDL_CONTROLLER_TYPE_PS3:
        return "PlayStation3";
    case SDL_CONTROLLER_TYPE_PS4:
        return "PlayStation4";
    case SDL_CONTROLLER_TYPE_PS5:
        return "PlayStation5";
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        return "NintendoSwitchPro";
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        return "NintendoSwitchJoyConLeft";
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        return "NintendoSwitchJoyConRight";
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return "NintendoSwitchJoyConPair";
    case SDL_CONTROLLER_TYPE_AMAZON_LUNA:
        return "AmazonLuna";
    case SDL_CONTROLLER_TYPE_GOOGLE_STADIA:
        return "GoogleStadia";
    case SDL_CONTROLLER_TYPE_NVIDIA_SHIELD:
        return "NvidiaShield";
    case SDL_CONTROLLER_TYPE_VIRTUAL:
        return "Virtual";
    default:
        return "Unknown";
    }
}

bool InputSystem::AnyKeyHeld() const {
    const RawInput& raw = platform_.Input();
    for (int k = 1; k < SDL_NUM_SCANCODES; ++k)
        if (raw.KeyHeld(static_cast<SDL_Scancode>(k))) return true;
    return false;
}

bool InputSystem::AnyKeyWentDown() const {
    const RawInput& raw = platform_.Input();
    for (int k = 1; k < SDL_NUM_SCANCODES; ++k)
        if (raw.KeyDown(static_cast<SDL_Scancode>(k))) return true;
    return false;
}

bool InputSystem::AnyMouseButtonHeld() const {
    const RawInput& raw = platform_.Input();
    for (int b = 1; b <= 5; ++b)
        if (raw.MouseHeld(b)) return true;
    return false;
}

bool InputSystem::AnyMouseButtonWentDown() const {
    const RawInput& raw = platform_.Input();
    for (int b = 1; b <= 5; ++b)
        if (raw.MouseDown(b)) return true;
    return false;
}

bool InputSystem::AnyPadControlHeld(float threshold) const {
    const RawInput& raw = platform_.Input();
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (raw.ButtonHeld(static_cast<SDL_GameControllerButton>(b))) return true;
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        if (std::abs(raw.Axis(static_cast<SDL_GameControllerAxis>(a))) > threshold) return true;
    return false;
}

} // namespace velmo
