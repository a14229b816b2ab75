#include "engine/flow/commands/StopFlowchart.h"

#include "engine/flow/Flowchart.h"

namespace velmo {

void StopFlowchart::OnEnter() {
    Flowchart* own = GetFlowchart();
    bool stopOwn = stopParentFlowchart;
    for (auto& ref : targetFlowcharts) {
        Flowchart* fc = ref.Get();
        if (!fc) continue;
        if (fc == own)
            stopOwn = true;
        else
            fc->StopAllBlocks();
    }
    if (stopOwn)
        own->StopAllBlocks();
    else
        Continue();
}

} // namespace velmo
