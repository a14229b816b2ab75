#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace velmo {

// One argument of a named operation, as content writes it.
using OpValue = std::variant<std::monostate, bool, int, float, std::string, std::vector<float>, Ref<Object>,
                             std::shared_ptr<Asset>>;

enum class OpArgType { None, Bool, Int, Float, String, FloatList, Object, Asset };

} // namespace velmo
