#include "game/world/handlers/InteractionMessageHandler.h"

#include "engine/core/StringUtil.h"

namespace velmo {

bool InteractionMessageHandler::Takes(std::string_view sent) const {
    const std::string m = Message();
    return !m.empty() && StringUtil::EqualsIgnoreCase(m, sent);
}

} // namespace velmo
