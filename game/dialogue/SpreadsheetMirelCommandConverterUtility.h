#pragma once
#include "engine/core/EnumInfo.h"

#include <string>

namespace velmo {

// Helpers of the commands that convert spreadsheet rows.
class SpreadsheetMirelCommandConverterUtility {
public:
    // The value whose name is exactly the text (case counts), else `fallback`.
    template <class E> static E ParseEnum(const std::string& text, E fallback) {
        for (const auto& [value, name] : EnumInfo<E>::values)
            if (text == name) return value;
        return fallback;
    }
};

} // namespace velmo
