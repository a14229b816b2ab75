#pragma once
#include "engine/core/Component.h"

namespace velmo {

// Placed in a scene with flowcharts: when the scene comes up, and only while the global switch
// "general_enableLocalization" is on, the flowcharts' say lines are filled in the active language.
// Language changes fill them whatever the switch says.
class FlowchartLocalization : public Component {
protected:
    void Awake() override;
};

} // namespace velmo
