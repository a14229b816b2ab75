#include "engine/flow/handlers/SavePointLoaded.h"

#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"

#include <algorithm>

namespace velmo {

void SavePointLoaded::NotifyEventHandlers(const std::string& key) {
    FlowRuntime* rt = FlowRuntime::TryGet();
    if (!rt) return;
    for (Flowchart* fc : rt->ActiveFlowcharts()) {
        std::vector<SavePointLoaded*> handlers;
        fc->GetEventHandlers(handlers);
        for (SavePointLoaded* h : handlers)
            if (std::find(h->savePointKeys.begin(), h->savePointKeys.end(), key) != h->savePointKeys.end())
                h->ExecuteBlock();
    }
}

} // namespace velmo
