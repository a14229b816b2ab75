#include "game/core/MirelMessage.h"

#include "engine/core/Ref.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/handlers/MessageReceived.h"

#include <vector>

namespace velmo {

bool MirelMessage::BroadcastMirelMessage(const std::string& message) {
    FlowRuntime* rt = FlowRuntime::TryGet();
    if (!rt) return false;
    // The handlers are gathered first and held weakly: a block started by one of them may load a scene,
    // switch flowcharts off or destroy them, and the rest of the round must survive that.
    struct Entry {
        Ref<Flowchart> flowchart;
        Ref<MessageReceived> handler;
    };
    std::vector<Entry> entries;
    for (Flowchart* fc : rt->ActiveFlowcharts())
        for (MessageReceived* h : fc->MessageHandlers())
            entries.push_back({Ref<Flowchart>(fc), Ref<MessageReceived>(h)});
    bool taken = false;
    for (Entry& e : entries) {
        Flowchart* fc = e.flowchart.Get();
        MessageReceived* h = e.handler.Get();
        if (!fc || !h || !fc->IsActiveAndEnabled()) continue;
        if (h->OnSendMessage(message)) taken = true;
    }
    return taken;
}

} // namespace velmo
