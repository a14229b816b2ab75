#include "game/core/MirelMessage.h"

#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/handlers/MessageReceived.h"

namespace velmo {

bool MirelMessage::BroadcastMirelMessage(const std::string& message) {
    FlowRuntime* rt = FlowRuntime::TryGet();
    return rt && rt->BroadcastMessage(message);
}

bool MirelMessage::HasReceiver(const std::string& message) {
    FlowRuntime* rt = FlowRuntime::TryGet();
    if (!rt) return false;
    for (Flowchart* fc : rt->ActiveFlowcharts())
        for (MessageReceived* h : fc->MessageHandlers())
            if (h->Takes(message)) return true;
    return false;
}

} // namespace velmo
