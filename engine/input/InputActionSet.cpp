#include "engine/input/InputActionSet.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/platform/RawInput.h"

#include <algorithm>
#include <map>
#include <set>

namespace velmo {

InputActionSet::InputActionSet() {
    if (InputSystem* s = InputSystem::Current()) s->AddActionSet(*this);
}

InputActionSet::~InputActionSet() {
    if (system_) system_->RemoveActionSet(*this);
}

InputAction& InputActionSet::CreateAction(const std::string& name) {
    actions_.push_back(std::make_unique<InputAction>(name, this));
    return *actions_.back();
}

InputAction* InputActionSet::GetAction(const std::string& name) const {
    for (auto& a : actions_)
        if (a->Name() == name) return a.get();
    return nullptr;
}

int InputActionSet::AddBindingFoundCallback(std::function<bool(InputAction&, const InputBinding&)> callback) {
    foundCallbacks_.push_back({++lastCallbackId_, std::move(callback)});
    return lastCallbackId_;
}

void InputActionSet::RemoveBindingFoundCallback(int id) {
    foundCallbacks_.erase(std::remove_if(foundCallbacks_.begin(), foundCallbacks_.end(),
                                         [id](const FoundCallback& c) { return c.id == id; }),
                          foundCallbacks_.end());
}

void InputActionSet::StartListening(InputAction& action, std::optional<InputBinding> replacing) {
    listening_ = &action;
    action.listenReplaces_ = std::move(replacing);
    heldModifiers_.clear();
    modifierCombined_ = false;
    for (auto& a : actions_)
        a->Silence();
}

void InputActionSet::StopListening() {
    if (listening_) listening_->listenReplaces_.reset();
    listening_ = nullptr;
    heldModifiers_.clear();
}

void InputActionSet::ClearState() {
    for (auto& a : actions_)
        a->ClearState();
}

void InputActionSet::ResetToDefaults() {
    for (auto& a : actions_)
        a->ResetBindings();
}

void InputActionSet::NoteDevice(const InputBinding& binding, const InputSystem* system) {
    InputDevice device = binding.DeviceClass();
    SDL_GameControllerType style = SDL_CONTROLLER_TYPE_UNKNOWN;
    if (device == InputDevice::Gamepad && system) style = system->LastPadType();
    lastDeviceStyle_ = style;
    if (device != lastDeviceClass_) {
        lastDeviceClass_ = device;
        lastInputTypeChanged.Emit(device);
    }
}

void InputActionSet::Update(const RawInput& raw, const InputSystem* system) {
    if (listening_) {
        Listen(raw, system);
        return;
    }
    for (size_t i = 0; i < actions_.size(); ++i) {
        InputAction& a = *actions_[i];
        if (const InputBinding* used = a.Update(raw, analog)) NoteDevice(*used, system);
    }
}

void InputActionSet::Listen(const RawInput& raw, const InputSystem* system) {
    for (auto& a : actions_)
        a->Silence();
    std::optional<InputBinding> found = DetectBinding(raw);
    if (system) {
        // Analog controls bind when pushed past the listen threshold this frame, not while already pushed.
        for (auto& [control, name] : EnumInfo<PadControl>::values) {
            (void)name;
            PadControlSource src = SourceOf(control);
            if (!src.IsAnalog() || found || !listenOptions.includeControllers) continue;
            float now = raw.Axis(src.axis) * static_cast<float>(src.sign);
            float before = system->PreviousAxis(src.axis) * static_cast<float>(src.sign);
            if (now >= listenOptions.analogListenThreshold && before < listenOptions.analogListenThreshold)
                found = InputBinding::Pad(control);
        }
    }
    if (found) Offer(*found);
}

std::optional<InputBinding> InputActionSet::DetectBinding(const RawInput& raw) {
    const BindingListenOptions& o = listenOptions;
    if (o.includeKeys) {
        for (int k = 1; k < SDL_NUM_SCANCODES; ++k) {
            auto sc = static_cast<SDL_Scancode>(k);
            if (!raw.KeyDown(sc)) continue;
            if (o.includeModifiersAsFirstClassKeys) return InputBinding::Key(sc);
            if (IsModifierKey(sc)) {
                if (std::find(heldModifiers_.begin(), heldModifiers_.end(), sc) == heldModifiers_.end())
                    heldModifiers_.push_back(sc);
                continue;
            }
            std::vector<SDL_Scancode> keys;
            for (SDL_Scancode m : heldModifiers_)
                if (raw.KeyHeld(m)) keys.push_back(m);
            keys.push_back(sc);
            modifierCombined_ = !heldModifiers_.empty();
            heldModifiers_.clear();
            return InputBinding::KeyCombination(std::move(keys));
        }
        // A modifier let go before any other key binds on its own.
        for (SDL_Scancode m : heldModifiers_)
            if (!raw.KeyHeld(m) && !modifierCombined_) {
                heldModifiers_.clear();
                return InputBinding::Key(m);
            }
        heldModifiers_.erase(std::remove_if(heldModifiers_.begin(), heldModifiers_.end(),
                                            [&](SDL_Scancode m) { return !raw.KeyHeld(m); }),
                             heldModifiers_.end());
        if (heldModifiers_.empty()) modifierCombined_ = false;
    }
    if (o.includeControllers) {
        for (auto& [control, name] : EnumInfo<PadControl>::values) {
            (void)name;
            PadControlSource src = SourceOf(control);
            if (!src.IsAnalog() && raw.ButtonDown(src.button)) return InputBinding::Pad(control);
        }
    }
    if (o.includeMouseButtons) {
        for (auto& [button, name] : EnumInfo<MouseControl>::values) {
            (void)name;
            if (raw.MouseDown(static_cast<int>(button))) return InputBinding::Mouse(button);
        }
    }
    return std::nullopt;
}

void InputActionSet::Offer(const InputBinding& binding) {
    InputAction& action = *listening_;
    const std::optional<InputBinding> replacing = action.listenReplaces_;
    const bool isReplaced = replacing && *replacing == binding;
    auto reject = [&](BindingRejection why) { bindingRejected.Emit(action, binding, why); };

    if (action.HasBinding(binding) && !isReplaced) return reject(BindingRejection::AlreadyBound);
    if (!listenOptions.allowDuplicateBindingsPerSet)
        for (auto& other : actions_)
            if (other.get() != &action && other->HasBinding(binding))
                return reject(BindingRejection::BoundInSet);

    // Callbacks may stop listening or rebind other actions; copy the list so they may also remove themselves.
    auto callbacks = foundCallbacks_;
    bool accepted = true;
    for (auto& c : callbacks)
        accepted = c.fn(action, binding) && accepted;
    if (!accepted) return reject(BindingRejection::Vetoed);

    if (replacing && action.HasBinding(*replacing))
        action.ReplaceBinding(*replacing, binding);
    else if (action.Bindings().size() < MAX_BINDINGS_PER_ACTION)
        action.AddBinding(binding);
    if (listening_ == &action) StopListening();
    // The press that made the binding must not also act this frame or read as held afterwards.
    ClearState();
    bindingAdded.Emit(action, binding);
}

std::string InputActionSet::Save() const {
    nlohmann::json doc;
    doc["format"] = FORMAT_VERSION;
    auto list = nlohmann::json::array();
    for (auto& a : actions_) {
        nlohmann::json entry;
        entry["name"] = a->Name();
        auto bindings = nlohmann::json::array();
        for (auto& b : a->Bindings())
            bindings.push_back(b.ToJson());
        entry["bindings"] = std::move(bindings);
        list.push_back(std::move(entry));
    }
    doc["actions"] = std::move(list);
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool InputActionSet::Load(const std::string& text, std::string& error) {
    if (text.size() > MAX_TEXT_BYTES) {
        error = "binding text is " + std::to_string(text.size()) + " bytes, more than the limit";
        return false;
    }
    nlohmann::json doc;
    if (!ParseJson(text, doc, error)) return false;
    if (!doc.is_object()) {
        error = "binding text is not a JSON object";
        return false;
    }
    auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer()) {
        error = "binding text has no \"format\" number";
        return false;
    }
    if (format->get<int64_t>() != FORMAT_VERSION) {
        error = "binding text format " + format->dump() + " is not " + std::to_string(FORMAT_VERSION);
        return false;
    }
    auto list = doc.find("actions");
    if (list == doc.end() || !list->is_array()) {
        error = "binding text has no \"actions\" list";
        return false;
    }
    std::map<InputAction*, std::vector<InputBinding>> loaded;
    std::set<std::string> seen;
    for (auto& entry : *list) {
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        auto bindings = entry.is_object() ? entry.find("bindings") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() || bindings == entry.end() ||
            !bindings->is_array()) {
            error = "each action needs a \"name\" and a \"bindings\" list";
            return false;
        }
        const std::string actionName = name->get<std::string>();
        if (!seen.insert(actionName).second) {
            error = "action '" + actionName + "' is listed twice";
            return false;
        }
        if (bindings->size() > MAX_BINDINGS_PER_ACTION) {
            error = "action '" + actionName + "' has more than " + std::to_string(MAX_BINDINGS_PER_ACTION) +
                    " bindings";
            return false;
        }
        std::vector<InputBinding> parsed;
        for (auto& b : *bindings) {
            InputBinding binding;
            std::string why;
            if (!InputBinding::FromJson(b, binding, why)) {
                error = "action '" + actionName + "': " + why;
                return false;
            }
            if (std::find(parsed.begin(), parsed.end(), binding) == parsed.end()) parsed.push_back(binding);
        }
        InputAction* action = GetAction(actionName);
        if (!action) {
            // An action this version no longer has: nothing to restore it into.
            Log::Warning("Key bindings: no action named '{}', its bindings are ignored", actionName);
            continue;
        }
        loaded[action] = std::move(parsed);
    }
    for (auto& [action, bindings] : loaded)
        action->bindings_ = std::move(bindings);
    return true;
}

} // namespace velmo
