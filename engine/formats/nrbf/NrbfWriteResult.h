#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace velmo::nrbf {

// The encoded stream, or an error naming what in the graph could not be written (bytes are then empty).
struct NrbfWriteResult {
    std::vector<uint8_t> bytes;
    std::string error;

    bool Ok() const { return error.empty(); }
};

} // namespace velmo::nrbf
