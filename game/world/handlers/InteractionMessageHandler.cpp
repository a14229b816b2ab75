#include "game/world/handlers/InteractionMessageHandler.h"

#include "engine/flow/ValueText.h"

namespace velmo {

bool InteractionMessageHandler::OnSendMessage(std::string_view sent) {
    const std::string m = Message();
    if (m.empty() || !ValueText::EqualsIgnoreCase(m, sent)) return false;
    ExecuteBlock();
    return true;
}

} // namespace velmo
