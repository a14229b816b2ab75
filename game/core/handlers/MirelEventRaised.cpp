#include "game/core/handlers/MirelEventRaised.h"

#include "game/core/MirelEventAsset.h"

namespace velmo {

std::string MirelEventRaised::GetSummary() const {
    return (target ? target->Name() : std::string()) + "_Raised";
}

void MirelEventRaised::OnLoaded(CommandLoadContext& ctx) {
    if (!target) ctx.Fail("needs a 'target' event asset");
}

void MirelEventRaised::OnEvent(const Event& event) {
    if (target && event.eventAsset == target.get()) ExecuteBlock();
}

} // namespace velmo
