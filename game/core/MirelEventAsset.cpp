#include "game/core/MirelEventAsset.h"

#include "engine/flow/FlowRuntime.h"
#include "game/core/handlers/MirelEventRaised.h"

namespace velmo {

void MirelEventAsset::RaiseEvent() {
    if (FlowRuntime* rt = FlowRuntime::TryGet()) rt->Events().Raise(MirelEventRaisedEvent{this});
}

} // namespace velmo
