#pragma once
#include "engine/core/Asset.h"

#include <nlohmann/json.hpp>

namespace velmo {

// An object tree stored in content/Resources ("type": "Template", "object": {...}), instantiated on demand.
// Checked when loaded, so a bad template fails at load and not at its first use.
class Template : public Asset {
public:
    nlohmann::json object;
};

} // namespace velmo
