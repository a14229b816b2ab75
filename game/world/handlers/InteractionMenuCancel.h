#pragma once
#include "engine/flow/TypedEventHandler.h"

#include <string>

namespace velmo {

// Raised when the player cancels the option wheel.
struct InteractionMenuCancelEvent {};

// Runs its block whenever the option wheel is cancelled.
class InteractionMenuCancel : public TypedEventHandler<InteractionMenuCancelEvent> {
public:
    template <class V> void Fields(V& v) { EventHandler::Fields(v); }
    std::string GetSummary() const override { return "InteractionMenuCancel"; }

protected:
    void OnEvent(const InteractionMenuCancelEvent&) override { ExecuteBlock(); }
};

} // namespace velmo
