#pragma once
#include <string_view>
#include <utility>

namespace velmo {

// Specialise to let content name enum values:
//   template <> struct EnumInfo<Fade> { static constexpr std::pair<Fade, const char*> values[] = {...}; };
// Without it an enum field reads and writes its integer value.
template <class E> struct EnumInfo;

template <class E>
concept NamedEnum = requires {
    EnumInfo<E>::values;
};

template <NamedEnum E> const char* EnumName(E value) {
    for (auto& [v, n] : EnumInfo<E>::values)
        if (v == value) return n;
    return "?";
}

template <NamedEnum E> bool EnumFromName(std::string_view name, E& out) {
    for (auto& [v, n] : EnumInfo<E>::values)
        if (name == n) {
            out = v;
            return true;
        }
    return false;
}

} // namespace velmo
