#pragma once
#include <string>

namespace velmo {

// A gate of the map graph by counter id; -1 means none.
struct GateReference {
    int gateCounterId = -1;
    bool IsSet() const { return gateCounterId >= 0; }
    bool operator==(const GateReference&) const = default;
    std::string ToString() const { return std::to_string(gateCounterId); }
    template <class V> void Fields(V& v) { v("gateCounterId", gateCounterId); }
};

} // namespace velmo
