#pragma once
#include "engine/core/Object.h"
#include "engine/flow/CommandLoadContext.h"
#include "engine/flow/Continuation.h"

#include <cstdint>
#include <string>

namespace velmo {

class Block;
class Flowchart;
class GameObject;
struct TypeInfo;

// How a command takes part in the If / ElseIf / Else / End structure of its block.
enum class CommandRole { Plain, If, ElseIf, Else, End };

// One step of a block. A command does its work in OnEnter and lets the block go on by calling Continue():
// at once, or later from a callback through MakeContinuation(). Commands are registered by type name
// (`types.Register<MyCommand>("MyCommand")`) and declare their content fields in Fields like components.
class Command : public Object {
public:
    Command() = default;
    ~Command() override;

    template <class V> void Fields(V&) {}

    int ItemId() const { return itemId_; }
    int CommandIndex() const { return index_; }
    Block* ParentBlock() const { return block_; }
    Flowchart* GetFlowchart() const { return flowchart_; }
    // The flowchart's object.
    GameObject* gameObject() const;
    const std::string& TypeName() const;
    // "flowchart 'Npc', block 'Start', command 2 'Call' (item 7)", for run-time messages.
    std::string Where() const;
    // True while its block is running this command.
    bool IsExecuting() const;

    // A short text for logs and tools.
    virtual std::string GetSummary() const { return {}; }
    // After all blocks of the flowchart were read: check names and kinds; throw through ctx.Fail.
    virtual void OnLoaded(CommandLoadContext& /*ctx*/) {}
    virtual CommandRole Role() const { return CommandRole::Plain; }

protected:
    // The command's work, when the block reaches it. The default goes straight on.
    virtual void OnEnter() { Continue(); }
    // Its block was stopped (or reset, or its flowchart disabled) while this command was running.
    virtual void OnStopExecuting() {}
    // The flowchart was reset with resetCommands (a new game): forget any state kept between runs.
    virtual void OnReset() {}

    // Goes on with the next command, in the run that entered this command only.
    void Continue();
    // Goes on at another command index of the same block.
    void ContinueAt(int commandIndex);
    Continuation MakeContinuation() const;
    // Continues after this many seconds of scaled time (stands still while the game is paused).
    void ContinueAfter(float scaledSeconds);
    void StopParentBlock();

    // Goes on at a branch marker (ElseIf / Else / End) as a failed condition does: an ElseIf reached
    // this way is evaluated, an Else runs its branch.
    void ContinueAtBranch(int commandIndex);

    // Branch targets filled at load for the If / ElseIf / Else / End structure.
    int NextBranchIndex() const { return jumpNext_; }
    int EndIndex() const { return jumpEnd_; }

private:
    friend class Block;
    friend class Flowchart;
    friend class FlowchartCompiler;

    Block* block_ = nullptr;
    Flowchart* flowchart_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
    int itemId_ = -1;
    int index_ = -1;
    uint32_t run_ = 0;
    int jumpNext_ = -1;
    int jumpEnd_ = -1;
};

} // namespace velmo
