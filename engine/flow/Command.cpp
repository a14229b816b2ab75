#include "engine/flow/Command.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/flow/Block.h"
#include "engine/flow/Condition.h"
#include "engine/flow/Flowchart.h"

namespace velmo {

namespace {
Routine WaitThenContinue(double seconds, Continuation k) {
    co_await Seconds(seconds);
    k.Continue();
}
} // namespace

Command::~Command() = default;

GameObject* Command::gameObject() const {
    return flowchart_ ? flowchart_->gameObject() : nullptr;
}

const std::string& Command::TypeName() const {
    static const std::string unknown = "Command";
    return typeInfo_ ? typeInfo_->name : unknown;
}

std::string Command::Where() const {
    std::string fc = flowchart_ && flowchart_->gameObject() ? flowchart_->gameObject()->name : "?";
    std::string bl = block_ ? block_->Name() : "?";
    return "flowchart '" + fc + "', block '" + bl + "', command " + std::to_string(index_) + " '" +
           TypeName() + "' (item " + std::to_string(itemId_) + ")";
}

bool Command::IsExecuting() const {
    return block_ && block_->IsExecuting() && block_->ActiveCommand() == this;
}

void Command::Continue() {
    if (block_) block_->ContinueFrom(run_, index_, index_ + 1, false);
}

void Command::ContinueAt(int commandIndex) {
    if (block_) block_->ContinueFrom(run_, index_, commandIndex, false);
}

void Command::ContinueAtBranch(int commandIndex) {
    if (block_) block_->ContinueFrom(run_, index_, commandIndex, true);
}

Continuation Command::MakeContinuation() const {
    Continuation k;
    k.block_ = block_;
    k.run_ = run_;
    k.index_ = index_;
    return k;
}

void Command::ContinueAfter(float scaledSeconds) {
    if (!flowchart_) return;
    if (scaledSeconds <= 0) {
        Continue();
        return;
    }
    if (!flowchart_->StartRoutine(WaitThenContinue(scaledSeconds, MakeContinuation()))) {
        // An inactive flowchart runs no routines; hanging the block forever would be worse.
        Log::Warning("{}: the flowchart is inactive, so the wait ends at once", Where());
        Continue();
    }
}

void Command::StopParentBlock() {
    if (block_) block_->Stop();
}

void Continuation::Continue() const {
    if (Block* b = block_.Get()) b->ContinueFrom(run_, index_, index_ + 1, false);
}

void Continuation::ContinueAt(int commandIndex) const {
    if (Block* b = block_.Get()) b->ContinueFrom(run_, index_, commandIndex, false);
}

bool Continuation::IsCurrent() const {
    Block* b = block_.Get();
    return b && b->IsWaitingOn(run_, index_);
}

void Condition::OnEnter() {
    Block* b = ParentBlock();
    // Reached by running off the end of the branch above: that branch was taken, so skip the rest.
    if (IsElseIf() && !b->EnteredByBranchJump()) {
        ContinueAt(EndIndex() + 1);
        return;
    }
    bool result = EvaluateCondition();
    OnConditionEvaluated(result);
    if (result)
        Continue();
    else
        ContinueAtBranch(NextBranchIndex());
}

} // namespace velmo
