#pragma once
#include "engine/flow/EventDispatcher.h"
#include "engine/flow/EventHandler.h"
#include "engine/flow/FlowRuntime.h"

namespace velmo {

// An event handler listening for one typed event raised through the runtime's dispatcher. It is
// subscribed while its flowchart is active and enabled, so OnEvent never reaches a disabled flowchart.
template <class E> class TypedEventHandler : public EventHandler {
protected:
    // Typically: check the payload, then ExecuteBlock().
    virtual void OnEvent(const E& event) = 0;

    void OnFlowchartEnabled() override {
        if (FlowRuntime* rt = FlowRuntime::TryGet())
            listener_ = rt->Events().AddListener<E>([this](const E& e) { OnEvent(e); });
    }
    void OnFlowchartDisabled() override {
        if (FlowRuntime* rt = FlowRuntime::TryGet()) rt->Events().RemoveListener(listener_);
        listener_ = 0;
    }

private:
    EventDispatcher::ListenerId listener_ = 0;
};

} // namespace velmo
