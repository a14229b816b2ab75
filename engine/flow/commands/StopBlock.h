#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

class Flowchart;

// Stops one block (of this flowchart, or of the given one). Stopping its own block ends the run here.
class StopBlock : public Command {
public:
    Ref<Flowchart> flowchart;
    std::string blockName;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("flowchart", flowchart);
        v("blockName", blockName);
    }
    std::string GetSummary() const override { return blockName; }
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

} // namespace velmo
