#include "game/core/MirelMessage.h"

#include "engine/flow/FlowRuntime.h"

namespace velmo {

bool MirelMessage::BroadcastMirelMessage(const std::string& message) {
    FlowRuntime* rt = FlowRuntime::TryGet();
    return rt && rt->BroadcastMessage(message);
}

} // namespace velmo
