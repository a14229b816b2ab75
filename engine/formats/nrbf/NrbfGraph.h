#pragma once
#include "engine/formats/nrbf/NrbfValue.h"

#include <cstddef>
#include <string>
#include <unordered_set>

namespace velmo::nrbf {

// Shape checks over a whole graph, without recursion so a hostile graph cannot exhaust the stack.
class NrbfGraph {
public:
    // Walks every object reachable from root (primitives and nulls are not objects). Returns an empty string
    // when the graph is acyclic and no chain of objects is longer than maxDepth; otherwise a description,
    // with the object at fault in *culprit. Every object visited is added to reached.
    static std::string Check(const NrbfValue& root, size_t maxDepth,
                             std::unordered_set<const NrbfValue*>& reached, const NrbfValue** culprit);
};

} // namespace velmo::nrbf
