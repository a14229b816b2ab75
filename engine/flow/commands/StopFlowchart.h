#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

#include <vector>

namespace velmo {

class Flowchart;

// Stops every block of the listed flowcharts, and of its own when stopParentFlowchart (which ends this
// block too).
class StopFlowchart : public Command {
public:
    bool stopParentFlowchart = false;
    std::vector<Ref<Flowchart>> targetFlowcharts;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("stopParentFlowchart", stopParentFlowchart);
        v("targetFlowcharts", targetFlowcharts);
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
