#pragma once

namespace velmo {

// Prefixes of the messages the game itself sends to the flowcharts.
struct MirelMessageConst {
    static constexpr const char* EnterFrom_ = "EnterFrom_";
    static constexpr const char* GoTo_ = "GoTo_";
};

} // namespace velmo
