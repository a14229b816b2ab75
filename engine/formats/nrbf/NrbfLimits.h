#pragma once
#include <cstddef>

namespace velmo::nrbf {

// Bounds on what one stream may hold. Defaults fit a save file with a wide margin and keep the worst case
// (a stream made only of null runs) to tens of megabytes of memory.
struct NrbfLimits {
    size_t maxStreamBytes = size_t{64} << 20;
    // Records that carry an object id (classes, strings, arrays).
    size_t maxObjects = size_t{1} << 20;
    size_t maxLibraries = 4096;
    size_t maxStringBytes = size_t{16} << 20;
    size_t maxMembers = 4096;
    size_t maxArrayLength = size_t{1} << 20;
    // Array slots over the whole stream, null runs included: they cost memory but almost no bytes.
    size_t maxTotalElements = size_t{1} << 22;
    // Class member slots over the whole stream: a record reusing an earlier layout repeats every member in
    // a few bytes.
    size_t maxTotalMembers = size_t{1} << 19;
    // Longest chain of objects from the root, the root counted; also bounds recursion while reading.
    size_t maxDepth = 64;
};

} // namespace velmo::nrbf
