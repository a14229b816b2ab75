#pragma once
#include <SDL.h>

#include <string>
#include <string_view>

namespace velmo {

// Keys are bound by scancode (the key's place on the board), named by SDL's fixed scancode names ("Z",
// "Left Shift", "Return"); a scancode without a name is "Scancode" + its number. Names read back without
// regard to case.
std::string KeyName(SDL_Scancode key);
bool KeyFromName(std::string_view name, SDL_Scancode& key);
// Shift, Control, Alt and the system key, either side.
bool IsModifierKey(SDL_Scancode key);

} // namespace velmo
