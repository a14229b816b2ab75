#include "engine/flow/commands/StopBlock.h"

#include "engine/core/Log.h"
#include "engine/flow/Flowchart.h"

namespace velmo {

void StopBlock::OnLoaded(CommandLoadContext& ctx) {
    if (blockName.empty()) ctx.Fail("needs a 'blockName'");
    if (ctx.Has("flowchart") && !ctx.content["flowchart"].is_null()) return;
    if (!ctx.flowchart.HasBlock(blockName))
        ctx.Fail("stops block '" + blockName + "', which this flowchart does not have");
}

void StopBlock::OnEnter() {
    Flowchart* fc = flowchart.WasAssigned() ? flowchart.Get() : GetFlowchart();
    Block* b = fc ? fc->FindBlock(blockName) : nullptr;
    if (!b) {
        Log::Error("{}: block '{}' does not exist", Where(), blockName);
        Continue();
        return;
    }
    // Continue first: stopping the own block must not leave a pending step behind.
    if (b == ParentBlock()) {
        StopParentBlock();
        return;
    }
    b->Stop();
    Continue();
}

} // namespace velmo
