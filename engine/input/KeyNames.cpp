#include "engine/input/KeyNames.h"

#include <charconv>

namespace velmo {

namespace {
constexpr std::string_view UNNAMED_PREFIX = "Scancode";
}

std::string KeyName(SDL_Scancode key) {
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES) return {};
    const char* name = SDL_GetScancodeName(key);
    if (name && *name) return name;
    return std::string(UNNAMED_PREFIX) + std::to_string(static_cast<int>(key));
}

bool KeyFromName(std::string_view name, SDL_Scancode& key) {
    if (name.empty() || name.size() > 64) return false;
    if (name.size() > UNNAMED_PREFIX.size() && name.substr(0, UNNAMED_PREFIX.size()) == UNNAMED_PREFIX) {
        int n = 0;
        auto digits = name.substr(UNNAMED_PREFIX.size());
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (ec == std::errc() && p == digits.data() + digits.size() && n > 0 && n < SDL_NUM_SCANCODES) {
            key = static_cast<SDL_Scancode>(n);
            return true;
        }
        return false;
    }
    std::string text(name);
    SDL_Scancode sc = SDL_GetScancodeFromName(text.c_str());
    if (sc == SDL_SCANCODE_UNKNOWN) return false;
    key = sc;
    return true;
}

bool IsModifierKey(SDL_Scancode key) {
    return key >= SDL_SCANCODE_LCTRL && key <= SDL_SCANCODE_RGUI;
}

} // namespace velmo
