#pragma once
#include <optional>
#include <string>

namespace velmo {

class VersionUtility {
public:
    // -1, 0 or 1 comparing dotted versions part by part as integers; a missing text counts as "0", a missing
    // part as 0. A part that is not a decimal integer counts by its leading digits (none: 0), never an error.
    static int Compare(const std::optional<std::string>& version1,
                       const std::optional<std::string>& version2);
};

} // namespace velmo
