#pragma once
#include "engine/flow/EventHandler.h"

namespace velmo {

// Starts its block once, when its flowchart starts (the frame after the flowchart first became active).
class GameStarted : public EventHandler {
protected:
    void OnFlowchartStart() override { ExecuteBlock(); }
};

} // namespace velmo
