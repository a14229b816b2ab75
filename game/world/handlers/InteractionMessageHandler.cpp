#include "game/world/handlers/InteractionMessageHandler.h"

#include "engine/core/StringUtil.h"

namespace velmo {

bool InteractionMessageHandler::OnSendMessage(std::string_view sent) {
    const std::string m = Message();
    if (m.empty() || !StringUtil::EqualsIgnoreCase(m, sent)) return false;
    ExecuteBlock();
    return true;
}

} // namespace velmo
