#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

class Flowchart;

// Runs another block (of this flowchart, or of targetFlowchart). Calling its own block jumps back to
// startIndex, which is how content loops.
class Call : public Command {
public:
    enum class CallMode {
        Stop,              // start the target, then stop this block
        Continue,          // start the target and go on at once
        WaitUntilFinished, // go on when the target's run ends
        StopThenCall       // stop this block, then start the target
    };

    Ref<Flowchart> targetFlowchart;
    std::string targetBlock;
    int startIndex = 0;
    CallMode callMode = CallMode::Stop;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("targetFlowchart", targetFlowchart);
        v("targetBlock", targetBlock);
        v("startIndex", startIndex);
        v("callMode", callMode);
    }
    std::string GetSummary() const override { return targetBlock; }
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;

private:
    Block* ownTarget_ = nullptr; // resolved at load when the target is in this flowchart
};

template <> struct EnumInfo<Call::CallMode> {
    static constexpr std::pair<Call::CallMode, const char*> values[] = {
        {Call::CallMode::Stop, "Stop"},
        {Call::CallMode::Continue, "Continue"},
        {Call::CallMode::WaitUntilFinished, "WaitUntilFinished"},
        {Call::CallMode::StopThenCall, "StopThenCall"}};
};

} // namespace velmo
