#include "game/controls/InputManager.h"
#include "game/controls/MobileInputButtonManager.h"
#include "game/core/GameContext.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StringUtil.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace velmo {

void InputManager::Awake() {
    if (instance_.IsValid() && instance_.Get() != this) {
        duplicate_ = true;
        Engine::Get().Destroy(gameObject());
        return;
    }
    instance_ = Ref<InputManager>(this);
    RegisterService<InputService>(*this);
    Engine::Get().Scenes().DontDestroyOnLoad(gameObject()->Root());
}

void InputManager::OnEnable() {
    if (!duplicate_) EnsureBindings();
}

void InputManager::OnDestroy() {
    if (instance_.Get() == this) {
        instance_ = {};
        UnregisterService<InputService>(*this);
    }
}

void InputManager::EnsureBindings() {
    // Built once, so a rebinding (or the bindings restored at start-up) outlives a disable and enable.
    if (!playerkeybind)
        playerkeybind = PlayerKeybinding::CreateWithDefaultBindings(buttonDirectionStateThreshold);
}

void InputManager::LoadConfig(const std::string& keyBindingData) {
    EnsureBindings();
    playerkeybind->ResetToDefaults();
    if (keyBindingData.empty()) return;
    std::string error;
    if (!playerkeybind->Load(keyBindingData, error)) {
        playerkeybind->ResetToDefaults();
        Log::Warning("Key bindings could not be read, using the defaults: {}", error);
    }
}

std::string InputManager::SaveConfig() const {
    return playerkeybind ? playerkeybind->Save() : std::string();
}

void InputManager::SetTouchButtonSource(Component* source) {
    if (source && !dynamic_cast<TouchButtonSource*>(source)) {
        Log::Error("InputManager: {} is no touch button source", source->TypeName());
        source = nullptr;
    }
    touchSource_ = source ? Ref<Component>(source) : Ref<Component>();
}

TouchButtonSource* InputManager::TouchSource() const {
    if (auto* source = dynamic_cast<TouchButtonSource*>(touchSource_.Get())) return source;
    return MobileInputButtonManager::Instance();
}

// The binding answers first; only when it says no is the touch button asked, because asking marks the
// touch button as wanted this frame (which shows it).
bool InputManager::TouchWasPressed(Touch b) const {
    TouchButtonSource* t = TouchSource();
    return t && t->TouchWasPressed(b);
}
bool InputManager::TouchIsPressed(Touch b) const {
    TouchButtonSource* t = TouchSource();
    return t && t->TouchIsPressed(b);
}
bool InputManager::TouchWasReleased(Touch b) const {
    TouchButtonSource* t = TouchSource();
    return t && t->TouchWasReleased(b);
}

#define VELMO_BINDING(wrapper, query) (playerkeybind && playerkeybind->wrapper.query())

bool InputManager::CheckIfInputUpWasPressed() {
    return VELMO_BINDING(Up, WasPressed) || TouchWasPressed(Touch::UpArrow);
}
bool InputManager::CheckIfInputUpIsPressed() {
    return VELMO_BINDING(Up, IsPressed) || TouchIsPressed(Touch::UpArrow);
}
bool InputManager::CheckIfInputDownWasPressed() {
    return VELMO_BINDING(Down, WasPressed) || TouchWasPressed(Touch::DownArrow);
}
bool InputManager::CheckIfInputDownIsPressed() {
    return VELMO_BINDING(Down, IsPressed) || TouchIsPressed(Touch::DownArrow);
}
bool InputManager::CheckIfInputDownWasReleased() {
    return VELMO_BINDING(Down, WasReleased) || TouchWasReleased(Touch::DownArrow);
}
bool InputManager::CheckIfInputLeftWasPressed() {
    return VELMO_BINDING(Left, WasPressed) || TouchWasPressed(Touch::LeftArrow);
}
bool InputManager::CheckIfInputLeftIsPressed() {
    return VELMO_BINDING(Left, IsPressed) || TouchIsPressed(Touch::LeftArrow);
}
bool InputManager::CheckIfInputLeftWasReleased() {
    return VELMO_BINDING(Left, WasReleased) || TouchWasReleased(Touch::LeftArrow);
}
bool InputManager::CheckIfInputRightWasPressed() {
    return VELMO_BINDING(Right, WasPressed) || TouchWasPressed(Touch::RightArrow);
}
bool InputManager::CheckIfInputRightIsPressed() {
    return VELMO_BINDING(Right, IsPressed) || TouchIsPressed(Touch::RightArrow);
}
bool InputManager::CheckIfInputRightWasReleased() {
    return VELMO_BINDING(Right, WasReleased) || TouchWasReleased(Touch::RightArrow);
}
bool InputManager::CheckIfInputMoveLeftWasPressed() {
    return VELMO_BINDING(MoveLeft, WasPressed) || TouchWasPressed(Touch::LeftArrow);
}
bool InputManager::CheckIfInputMoveLeftIsPressed() {
    return VELMO_BINDING(MoveLeft, IsPressed) || TouchIsPressed(Touch::LeftArrow);
}
bool InputManager::CheckIfInputMoveLeftWasReleased() {
    return VELMO_BINDING(MoveLeft, WasReleased) || TouchWasReleased(Touch::LeftArrow);
}
bool InputManager::CheckIfInputMoveRightWasPressed() {
    return VELMO_BINDING(MoveRight, WasPressed) || TouchWasPressed(Touch::RightArrow);
}
bool InputManager::CheckIfInputMoveRightIsPressed() {
    return VELMO_BINDING(MoveRight, IsPressed) || TouchIsPressed(Touch::RightArrow);
}
bool InputManager::CheckIfInputMoveRightWasReleased() {
    return VELMO_BINDING(MoveRight, WasReleased) || TouchWasReleased(Touch::RightArrow);
}
bool InputManager::CheckIfInputConfirmWasPressed() {
    if (confirmUsedFrame_ == Time::frameCount) return false;
    return VELMO_BINDING(Interact, WasPressed) || TouchWasPressed(Touch::Confirm);
}
void InputManager::UseConfirmPress() {
    confirmUsedFrame_ = Time::frameCount;
}
void InputManager::UseCancelPress() {
    cancelUsedFrame_ = Time::frameCount;
}
bool InputManager::CheckIfInputConfirmIsPressed() {
    return VELMO_BINDING(Interact, IsPressed) || TouchIsPressed(Touch::Confirm);
}
bool InputManager::CheckIfInputSpeciallWasPressed() {
    return VELMO_BINDING(Special, WasPressed) || TouchWasPressed(Touch::Special);
}
bool InputManager::CheckIfInputSpecialIsPressed() {
    return VELMO_BINDING(Special, IsPressed) || TouchIsPressed(Touch::Special);
}
bool InputManager::CheckIfInputCancelWasPressed() {
    if (cancelUsedFrame_ == Time::frameCount) return false;
    return VELMO_BINDING(Cancel, WasPressed) || TouchWasPressed(Touch::Cancel);
}
bool InputManager::CheckIfInputCancelIsPressed() {
    return VELMO_BINDING(Cancel, IsPressed) || TouchIsPressed(Touch::Cancel);
}
bool InputManager::CheckIfInputBookMenuWasPressed() {
    return VELMO_BINDING(BookMenu, WasPressed) || TouchWasPressed(Touch::Book);
}
bool InputManager::CheckIfInputBookMenuLeftWasPressed() {
    return VELMO_BINDING(BookMenuLeft, WasPressed);
}
bool InputManager::CheckIfInputBookMenuRightWasPressed() {
    return VELMO_BINDING(BookMenuRight, WasPressed);
}
bool InputManager::CheckIfInputRunIsPressed() {
    return VELMO_BINDING(Run, IsPressed);
}

#undef VELMO_BINDING

float InputManager::HorizontalAxis() const {
    if (!playerkeybind) return 0.0f;
    return std::clamp(playerkeybind->Right.Value() - playerkeybind->Left.Value(), -1.0f, 1.0f);
}

float InputManager::VerticalAxis() const {
    if (!playerkeybind) return 0.0f;
    return std::clamp(playerkeybind->Up.Value() - playerkeybind->Down.Value(), -1.0f, 1.0f);
}

bool InputManager::CheckIfAnyInputIsPressed() const {
    InputSystem* input = InputSystem::Current();
    if (input && (input->AnyKeyHeld() || input->AnyMouseButtonHeld() || input->AnyPadControlHeld()))
        return true;
    if (playerkeybind)
        for (auto& a : playerkeybind->Actions())
            if (a->IsPressed()) return true;
    return false;
}

bool InputManager::CheckIfAnyInputWasPressed() const {
    InputSystem* input = InputSystem::Current();
    return input && (input->AnyKeyWentDown() || input->AnyMouseButtonWentDown());
}

void InputManager::ClearInputState() {
    if (playerkeybind) playerkeybind->ClearState();
}

VelmoMainManager::Platform InputManager::GetLastInputPlatform() const {
    return GetLastInputPlatform(VelmoMainManager::GetCurrentPlatform());
}

VelmoMainManager::Platform
InputManager::GetLastInputPlatform(VelmoMainManager::Platform buildPlatform) const {
    using P = VelmoMainManager::Platform;
    if (buildPlatform != P::Pc) return buildPlatform;
    if (!playerkeybind) return P::Xbox;
    InputDevice device = playerkeybind->LastDeviceClass();
    if (device == InputDevice::Keyboard || device == InputDevice::Mouse) return P::Pc;
    SDL_GameControllerType style = playerkeybind->LastDeviceStyle();
    if (style == SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO ||
        style == SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT ||
        style == SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT ||
        style == SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR)
        return P::NintendoSwitch;
    const std::string name = StringUtil::Lower(InputSystem::PadStyleName(style));
    return name.find("playstation") != std::string::npos ? P::Playstation : P::Xbox;
}

} // namespace velmo
