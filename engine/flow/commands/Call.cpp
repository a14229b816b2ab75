#include "engine/flow/commands/Call.h"

#include "engine/core/Log.h"
#include "engine/flow/Block.h"
#include "engine/flow/Flowchart.h"

namespace velmo {

void Call::OnLoaded(CommandLoadContext& ctx) {
    if (targetBlock.empty()) ctx.Fail("needs a 'targetBlock'");
    if (startIndex < 0) ctx.Fail("'startIndex' must not be negative");
    if (ctx.Has("targetFlowchart") && !ctx.content["targetFlowchart"].is_null()) return; // checked when run
    ownTarget_ = ctx.flowchart.FindBlock(targetBlock);
    if (!ownTarget_) ctx.Fail("calls block '" + targetBlock + "', which this flowchart does not have");
    if (startIndex > ownTarget_->CommandCount())
        ctx.Fail("'startIndex' " + std::to_string(startIndex) + " is past the end of block '" + targetBlock +
                 "'");
}

void Call::OnEnter() {
    Flowchart* fc = targetFlowchart.WasAssigned() ? targetFlowchart.Get() : GetFlowchart();
    Block* target = ownTarget_;
    if (!target && fc) target = fc->FindBlock(targetBlock);
    if (!fc || !target) {
        Log::Error("{}: block '{}' does not exist", Where(), targetBlock);
        Continue();
        return;
    }
    if (target == ParentBlock()) {
        ContinueAt(startIndex);
        return;
    }
    if (target->IsExecuting()) {
        Log::Warning("{}: block '{}' is already running", Where(), targetBlock);
        Continue();
        return;
    }
    switch (callMode) {
    case CallMode::WaitUntilFinished: {
        Continuation k = MakeContinuation();
        fc->ExecuteBlock(target, startIndex, [k] { k.Continue(); });
        break;
    }
    case CallMode::Continue:
        fc->ExecuteBlock(target, startIndex);
        Continue();
        break;
    case CallMode::Stop:
        fc->ExecuteBlock(target, startIndex);
        StopParentBlock();
        break;
    case CallMode::StopThenCall:
        StopParentBlock();
        fc->ExecuteBlock(target, startIndex);
        break;
    }
}

} // namespace velmo
