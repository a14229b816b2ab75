#pragma once
#include "engine/formats/nrbf/NrbfValue.h"

#include <string>

namespace velmo::nrbf {

// Either the root of the decoded graph or an error that names the byte offset where reading stopped.
struct NrbfReadResult {
    NrbfValuePtr root;
    std::string error;

    bool Ok() const { return root != nullptr; }
};

} // namespace velmo::nrbf
