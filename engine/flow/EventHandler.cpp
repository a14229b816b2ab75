#include "engine/flow/EventHandler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/flow/Block.h"
#include "engine/flow/Flowchart.h"

namespace velmo {

EventHandler::~EventHandler() = default;

const std::string& EventHandler::TypeName() const {
    static const std::string unknown = "EventHandler";
    return typeInfo_ ? typeInfo_->name : unknown;
}

bool EventHandler::ExecuteBlock() {
    if (!block_ || !flowchart_ || !flowchart_->IsActiveAndEnabled()) return false;
    return flowchart_->ExecuteBlock(block_);
}

} // namespace velmo
