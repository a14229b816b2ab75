#include "game/dialogue/commands/Say.h"

#include "engine/flow/Flowchart.h"

namespace velmo {

std::string Say::GetStringId() const {
    const Flowchart* fc = GetFlowchart();
    return "SAY." + (fc ? fc->GetLocalizationId() : std::string()) + "." + std::to_string(ItemId()) + ".";
}

std::string Say::GetSummary() const {
    return (extendPrevious ? "EXTEND: \"" : ": \"") + storyText + "\"";
}

} // namespace velmo
