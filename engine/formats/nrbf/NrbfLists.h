#pragma once
#include "engine/formats/nrbf/NrbfValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::nrbf {

// The generic list as the standard runtime stores it: a system class with the members _items (the backing
// array, possibly longer than the list), _size and _version.
class NrbfLists {
public:
    static constexpr std::string_view CORE_LIBRARY =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    static constexpr std::string_view LIST_PREFIX = "System.Collections.Generic.List`1[[";

    // "System.Collections.Generic.List`1[[<element>, <library>]]".
    static std::string ListClassName(std::string_view elementClass, std::string_view elementLibrary);
    // How a class declares a member holding such a list.
    static NrbfMemberType ListType(std::string_view elementClass, std::string_view elementLibrary);

    // The backing array is exactly as long as the list. version is the list's change counter; the runtime
    // counts one per Add, so a freshly filled list has as many as it has items.
    static NrbfValuePtr MakeStringList(const std::vector<std::string>& items,
                                       std::optional<int32_t> version = {});
    // Items must be class objects (or null) of elementClass in elementLibrary.
    static NrbfValuePtr MakeClassList(const std::string& elementClass, const std::string& elementLibrary,
                                      std::vector<NrbfValuePtr> items, std::optional<int32_t> version = {});

    // The first _size entries of _items (null entries stay empty pointers). Nullopt when the value is not a
    // generic list of objects or strings, or _size does not fit the array.
    static std::optional<std::vector<NrbfValuePtr>> Items(const NrbfValue& list);
};

} // namespace velmo::nrbf
