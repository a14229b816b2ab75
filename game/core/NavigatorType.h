#pragma once
#include "engine/core/EnumInfo.h"

#include <utility>

namespace velmo {

// The navigator characters that guide the player from room to room; saves store the number, content may
// name it.
enum class NavigatorType { Bosque = 0, Zizo = 1, Admiral = 2, Lulu = 3, Marin = 4, Verevuv = 5, None = 6 };

template <> struct EnumInfo<NavigatorType> {
    using E = NavigatorType;
    static constexpr std::pair<E, const char*> values[] = {
        {E::Bosque, "Bosque"}, {E::Zizo, "Zizo"},       {E::Admiral, "Admiral"}, {E::Lulu, "Lulu"},
        {E::Marin, "Marin"},   {E::Verevuv, "Verevuv"}, {E::None, "None"},
    };
};

} // namespace velmo
