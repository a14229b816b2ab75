#include "engine/core/Asset.h"

#include "engine/core/TypeRegistry.h"

namespace velmo {

const std::string& Asset::TypeName() const {
    static const std::string unknown = "Asset";
    return typeInfo_ ? typeInfo_->name : unknown;
}

} // namespace velmo
