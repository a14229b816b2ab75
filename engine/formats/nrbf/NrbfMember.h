#pragma once
#include "engine/formats/nrbf/NrbfMemberType.h"

#include <memory>
#include <string>

namespace velmo::nrbf {

class NrbfValue;

// One member of a class object, in declaration order. A null value is an empty pointer.
struct NrbfMember {
    std::string name;
    NrbfMemberType type;
    std::shared_ptr<NrbfValue> value;
};

} // namespace velmo::nrbf
