#include "engine/flow/Block.h"

#include "engine/core/Log.h"
#include "engine/flow/EventHandler.h"
#include "engine/flow/Flowchart.h"

namespace velmo {

Block::Block(Flowchart& flowchart, std::string name, int itemId)
    : flowchart_(&flowchart), name_(std::move(name)), itemId_(itemId) {}

Block::~Block() = default;

bool Block::Execute(int commandIndex, std::function<void()> onComplete) {
    if (executing_) return false;
    if (commandIndex < 0 || commandIndex > CommandCount()) {
        Log::Error("Block '{}' of flowchart '{}' has no command {}", name_,
                   flowchart_->gameObject() ? flowchart_->gameObject()->name : "?", commandIndex);
        return false;
    }
    executing_ = true;
    ++runId_;
    ++executionCount_;
    onComplete_ = std::move(onComplete);
    active_ = nullptr;
    index_ = -1;
    next_ = commandIndex;
    nextByJump_ = false;
    pending_ = true;
    if (!inLoop_) RunLoop();
    return true;
}

void Block::ContinueFrom(uint32_t run, int from, int to, bool branchJump) {
    if (!executing_ || run != runId_ || from != index_ || pending_) return;
    next_ = to < 0 ? CommandCount() : to;
    nextByJump_ = branchJump;
    pending_ = true;
    if (!inLoop_) RunLoop();
}

void Block::RunLoop() {
    // The cell outlives the block: a command may unload the flowchart's scene while it runs.
    std::shared_ptr<ObjectHandle> alive = Handle();
    inLoop_ = true;
    while (pending_ && executing_) {
        pending_ = false;
        if (next_ >= CommandCount()) {
            Finish();
            if (!alive->ptr) return;
            continue; // onComplete may have started the block again
        }
        index_ = next_;
        enteredByJump_ = nextByJump_;
        Command* c = commands_[index_].get();
        active_ = c;
        c->run_ = runId_;
        c->OnEnter();
        if (!alive->ptr) return;
    }
    inLoop_ = false;
}

void Block::Finish() {
    executing_ = false;
    pending_ = false;
    active_ = nullptr;
    index_ = -1;
    ++runId_;
    if (onComplete_) {
        auto done = std::move(onComplete_);
        onComplete_ = nullptr;
        done();
    }
}

void Block::Stop() {
    if (!executing_) return;
    Command* stopped = active_;
    executing_ = false;
    pending_ = false;
    active_ = nullptr;
    index_ = -1;
    ++runId_;
    std::shared_ptr<ObjectHandle> alive = Handle();
    if (stopped) stopped->OnStopExecuting();
    if (!alive->ptr) return;
    if (onComplete_) {
        auto done = std::move(onComplete_);
        onComplete_ = nullptr;
        done();
    }
}

} // namespace velmo
