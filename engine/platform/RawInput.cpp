#include "engine/platform/RawInput.h"

#include <algorithm>

namespace velmo {

void RawInput::BeginFrame() {
    for (auto& k : keys_)
        k.down = k.up = false;
    for (auto& b : buttons_)
        b.down = b.up = false;
    for (auto& m : mouseButtons_)
        m.down = m.up = false;
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.ended; }),
                   touches_.end());
    for (auto& t : touches_)
        t.began = false;
    anyKeyDown_ = false;
}

void RawInput::ClearState() {
    keys_ = {};
    buttons_ = {};
    axes_ = {};
    mouseButtons_ = {};
    touches_.clear();
    anyKeyDown_ = false;
}

RawInput::Touch* RawInput::FindTouch(int64_t id) {
    for (auto& t : touches_)
        if (t.fingerId == id && !t.ended) return &t;
    return nullptr;
}

void RawInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (Valid(e.key.keysym.scancode)) keys_[e.key.keysym.scancode].Press();
        anyKeyDown_ = true;
        lastDevice_ = InputDevice::Keyboard;
        break;
    case SDL_KEYUP:
        if (Valid(e.key.keysym.scancode)) keys_[e.key.keysym.scancode].Release();
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (ValidB(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
            buttons_[e.cbutton.button].Press();
        anyKeyDown_ = true;
        lastDevice_ = InputDevice::Gamepad;
        break;
    case SDL_CONTROLLERBUTTONUP:
        if (ValidB(static_cast<SDL_GameControllerButton>(e.cbutton.button)))
            buttons_[e.cbutton.button].Release();
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
            float v = std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f);
            axes_[e.caxis.axis] = v;
            if (std::abs(v) > 0.5f) lastDevice_ = InputDevice::Gamepad;
        }
        break;
    case SDL_FINGERDOWN: {
        Touch* t = FindTouch(e.tfinger.fingerId);
        if (!t) {
            touches_.push_back({});
            t = &touches_.back();
        }
        t->fingerId = e.tfinger.fingerId;
        t->position = {e.tfinger.x, e.tfinger.y};
        t->began = true;
        lastDevice_ = InputDevice::Touch;
        break;
    }
    case SDL_FINGERMOTION:
        if (Touch* t = FindTouch(e.tfinger.fingerId)) t->position = {e.tfinger.x, e.tfinger.y};
        break;
    case SDL_FINGERUP:
        if (Touch* t = FindTouch(e.tfinger.fingerId)) {
            t->position = {e.tfinger.x, e.tfinger.y};
            t->ended = true;
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break; // touches arrive twice; keep the finger events
        mouse_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        mouse_ = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        if (ValidM(e.button.button)) mouseButtons_[e.button.button].Press();
        lastDevice_ = InputDevice::Mouse;
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (ValidM(e.button.button)) mouseButtons_[e.button.button].Release();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ClearState();
        break;
    default:
        break;
    }
}

} // namespace velmo
