#include "engine/ui/BaseInput.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {

const RawInput* Raw() {
    Platform* p = Platform::Current();
    return p ? &p->Input() : nullptr;
}

Vec2 FrameSize() {
    Engine* e = Engine::TryGet();
    return e ? Vec2{static_cast<float>(e->Frame().Width()), static_cast<float>(e->Frame().Height())}
             : Vec2{640, 360};
}

float Key(const RawInput& in, SDL_Scancode a, SDL_Scancode b) {
    return (in.KeyHeld(a) || in.KeyHeld(b)) ? 1.0f : 0.0f;
}

} // namespace

Vec2 BaseInput::WindowToScreen(Vec2 w) {
    const Vec2 fs = FrameSize();
    Platform* p = Platform::Current();
    Window* win = p ? p->GetWindow() : nullptr;
    if (!win || !win->Handle()) return {w.x, fs.y - w.y};
    // The window maps through the rectangle it draws the frame into, letterbox and high-DPI alike.
    const SDL_FPoint f = win->WindowPointToFrame({w.x, w.y});
    return {f.x * fs.x, fs.y - f.y * fs.y};
}

Vec2 BaseInput::NormalisedToScreen(Vec2 n) {
    Platform* p = Platform::Current();
    Window* win = p ? p->GetWindow() : nullptr;
    if (!win || !win->Handle()) {
        const Vec2 fs = FrameSize();
        return {n.x * fs.x, fs.y - n.y * fs.y};
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(win->Handle(), &ww, &wh);
    return WindowToScreen({n.x * static_cast<float>(ww), n.y * static_cast<float>(wh)});
}

bool BaseInput::MousePresent() const {
    Platform* p = Platform::Current();
    UiSystem* ui = UiSystem::Get();
    return (p && p->GetWindow()) || (ui && ui->MouseSeen());
}

Vec2 BaseInput::MousePosition() const {
    const RawInput* in = Raw();
    return WindowToScreen(in ? in->MousePosition() : Vec2{});
}

bool BaseInput::GetMouseButtonDown(int b) const {
    const RawInput* in = Raw();
    return in && in->MouseDown(b + 1);
}

bool BaseInput::GetMouseButtonUp(int b) const {
    const RawInput* in = Raw();
    return in && in->MouseUp(b + 1);
}

bool BaseInput::GetMouseButton(int b) const {
    const RawInput* in = Raw();
    return in && in->MouseHeld(b + 1);
}

Vec2 BaseInput::MouseScrollDelta() const {
    UiSystem* ui = UiSystem::Get();
    return ui ? ui->ScrollDelta() : Vec2{};
}

std::vector<BaseInput::Touch> BaseInput::Touches() const {
    std::vector<Touch> out;
    const RawInput* in = Raw();
    if (!in) return out;
    for (const RawInput::Touch& t : in->Touches())
        out.push_back(
            {static_cast<int>(t.fingerId & 0x3FFFFFFF), NormalisedToScreen(t.position), t.began, t.ended});
    return out;
}

bool BaseInput::GetButtonDown(const std::string& name) const {
    const RawInput* in = Raw();
    if (!in) return false;
    if (name == "Submit")
        return in->KeyDown(SDL_SCANCODE_RETURN) || in->KeyDown(SDL_SCANCODE_KP_ENTER) ||
               in->KeyDown(SDL_SCANCODE_SPACE) || in->ButtonDown(SDL_CONTROLLER_BUTTON_A);
    if (name == "Cancel") return in->KeyDown(SDL_SCANCODE_ESCAPE) || in->ButtonDown(SDL_CONTROLLER_BUTTON_B);
    if (name == "Horizontal")
        return in->KeyDown(SDL_SCANCODE_LEFT) || in->KeyDown(SDL_SCANCODE_RIGHT) ||
               in->ButtonDown(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ||
               in->ButtonDown(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    if (name == "Vertical")
        return in->KeyDown(SDL_SCANCODE_UP) || in->KeyDown(SDL_SCANCODE_DOWN) ||
               in->ButtonDown(SDL_CONTROLLER_BUTTON_DPAD_UP) ||
               in->ButtonDown(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    return false;
}

float BaseInput::GetAxisRaw(const std::string& name) const {
    const RawInput* in = Raw();
    if (!in) return 0;
    float v = 0;
    if (name == "Horizontal") {
        v = Key(*in, SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - Key(*in, SDL_SCANCODE_LEFT, SDL_SCANCODE_A);
        v += (in->ButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? 1.0f : 0.0f) -
             (in->ButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? 1.0f : 0.0f);
        v += in->Axis(SDL_CONTROLLER_AXIS_LEFTX);
    } else if (name == "Vertical") {
        v = Key(*in, SDL_SCANCODE_UP, SDL_SCANCODE_W) - Key(*in, SDL_SCANCODE_DOWN, SDL_SCANCODE_S);
        v += (in->ButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_UP) ? 1.0f : 0.0f) -
             (in->ButtonHeld(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? 1.0f : 0.0f);
        v -= in->Axis(SDL_CONTROLLER_AXIS_LEFTY); // the pad's y points down
    }
    return std::clamp(v, -1.0f, 1.0f);
}

bool BaseInput::HasFocus() const {
    UiSystem* ui = UiSystem::Get();
    return !ui || ui->HasFocus();
}

} // namespace velmo
