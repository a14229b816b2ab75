#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/OpValue.h"
#include "engine/core/Ref.h"

#include <nlohmann/json.hpp>

namespace velmo {

struct FieldSite;

// One fixed argument of a bound operation, as content writes it: true, 3, 1.5, "text", [1, 2],
// {"objectRef": "Path"}, {"asset": "Resource/Path"} or null.
struct OperationArgument {
    OpValue literal;
    Ref<GameObject> object;
    bool isObject = false;

    OpValue Value() const;
    void ReadContent(const nlohmann::json& j, const FieldSite& s);
};

} // namespace velmo
