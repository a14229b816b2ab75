#pragma once
#include "engine/core/EnumInfo.h"

#include <utility>

namespace velmo {

// The characters that follow the player; saves store the number, content may name it.
enum class FollowerType { Admiral = 0, Lulu = 1, Marin = 2, Zuzu = 3, None = 4 };

template <> struct EnumInfo<FollowerType> {
    using E = FollowerType;
    static constexpr std::pair<E, const char*> values[] = {
        {E::Admiral, "Admiral"}, {E::Lulu, "Lulu"}, {E::Marin, "Marin"}, {E::Zuzu, "Zuzu"}, {E::None, "None"},
    };
};

} // namespace velmo
