#pragma once
#include "engine/core/EnumInfo.h"

namespace velmo {

// One kind of entry of the option wheel; a value's name is the option's name (except for Item, which is
// named by its item).
enum class InteractionOptionType {
    None = 0,
    OrrinDive = 1,
    Talk = 2,
    Item = 3,
    Examine = 4,
    Interact = 5,
    Dive = 6
};

template <> struct EnumInfo<InteractionOptionType> {
    static constexpr std::pair<InteractionOptionType, const char*> values[] = {
        {InteractionOptionType::None, "None"},       {InteractionOptionType::OrrinDive, "OrrinDive"},
        {InteractionOptionType::Talk, "Talk"},       {InteractionOptionType::Item, "Item"},
        {InteractionOptionType::Examine, "Examine"}, {InteractionOptionType::Interact, "Interact"},
        {InteractionOptionType::Dive, "Dive"},
    };
};

} // namespace velmo
