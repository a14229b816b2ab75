#include "game/core/commands/RaiseEvent.h"

#include "game/core/MirelEventAsset.h"

namespace velmo {

std::string RaiseEvent::GetSummary() const {
    return target ? target->Name() : "Error: No target specified";
}

void RaiseEvent::OnLoaded(CommandLoadContext& ctx) {
    if (!target) ctx.Fail("needs a 'target' event asset");
}

void RaiseEvent::OnEnter() {
    if (target) target->RaiseEvent();
    Continue();
}

} // namespace velmo
