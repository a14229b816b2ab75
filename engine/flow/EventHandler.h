#pragma once
#include "engine/core/Object.h"
#include "engine/flow/CommandLoadContext.h"

#include <string>

namespace velmo {

class Block;
class Flowchart;
struct TypeInfo;

// Starts its block when its event arrives. One per block at most, written in content as the block's
// "eventHandler": {"type": "MessageReceived", "message": "OpenDoor"}; registered by type name like commands.
class EventHandler : public Object {
public:
    EventHandler() = default;
    ~EventHandler() override;

    template <class V> void Fields(V&) {}

    Block* ParentBlock() const { return block_; }
    Flowchart* GetFlowchart() const { return flowchart_; }
    const std::string& TypeName() const;
    virtual std::string GetSummary() const { return {}; }
    // After all blocks of the flowchart were read; throw through ctx.Fail.
    virtual void OnLoaded(CommandLoadContext& /*ctx*/) {}

    // Runs the parent block from its start. False when the flowchart is not active and enabled or the
    // block is already running.
    bool ExecuteBlock();

protected:
    friend class Flowchart;
    // Each time the flowchart becomes active and enabled, and when it stops being so (typed events
    // subscribe and unsubscribe here).
    virtual void OnFlowchartEnabled() {}
    virtual void OnFlowchartDisabled() {}
    // Once, in the flowchart's Start (the frame after it first became active).
    virtual void OnFlowchartStart() {}

private:
    friend class FlowchartCompiler;
    Block* block_ = nullptr;
    Flowchart* flowchart_ = nullptr;
    const TypeInfo* typeInfo_ = nullptr;
};

} // namespace velmo
