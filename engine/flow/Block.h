#pragma once
#include "engine/core/Object.h"
#include "engine/flow/Command.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmo {

class EventHandler;
class Flowchart;

// A named list of commands run one at a time. A block runs at most once at a time; each run has its own
// token, so continuations from an earlier run (or a stopped one) never move it.
class Block : public Object {
public:
    Block(Flowchart& flowchart, std::string name, int itemId);
    ~Block() override;

    const std::string& Name() const { return name_; }
    int ItemId() const { return itemId_; }
    std::string description;
    Flowchart* GetFlowchart() const { return flowchart_; }
    // The handler that starts this block on its event, or null.
    EventHandler* GetEventHandler() const { return handler_.get(); }
    const std::vector<std::unique_ptr<Command>>& Commands() const { return commands_; }
    int CommandCount() const { return static_cast<int>(commands_.size()); }

    bool IsExecuting() const { return executing_; }
    Command* ActiveCommand() const { return executing_ ? active_ : nullptr; }
    int ActiveCommandIndex() const { return executing_ ? index_ : -1; }
    // How many times the block was started.
    int ExecutionCount() const { return executionCount_; }

    // Runs from the command index (0..CommandCount). False, and nothing happens, when the block is
    // already running or the index is out of range. onComplete runs when the run ends or is stopped.
    bool Execute(int commandIndex = 0, std::function<void()> onComplete = {});
    // Ends the run; the running command hears OnStopExecuting; onComplete runs.
    void Stop();

    // True when the running command was reached by a failed condition's jump, not by running on.
    bool EnteredByBranchJump() const { return enteredByJump_; }
    // Goes on at `to` when `run` is the current run and it is still at command `from`.
    void ContinueFrom(uint32_t run, int from, int to, bool branchJump);
    bool IsWaitingOn(uint32_t run, int index) const {
        return executing_ && run == runId_ && index == index_ && !pending_;
    }

private:
    friend class Flowchart;
    friend class FlowchartCompiler;

    void RunLoop();
    void Finish();
    void ResetCount() { executionCount_ = 0; }

    Flowchart* flowchart_;
    std::string name_;
    int itemId_;
    std::vector<std::unique_ptr<Command>> commands_;
    std::unique_ptr<EventHandler> handler_;
    std::function<void()> onComplete_;

    uint32_t runId_ = 0;
    int index_ = -1;
    Command* active_ = nullptr;
    int next_ = 0;
    int executionCount_ = 0;
    bool executing_ = false;
    bool pending_ = false;
    bool nextByJump_ = false;
    bool enteredByJump_ = false;
    bool inLoop_ = false;
};

} // namespace velmo
