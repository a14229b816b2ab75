#include "engine/flow/handlers/MessageReceived.h"

#include "engine/core/StringUtil.h"

namespace velmo {

bool MessageReceived::Takes(std::string_view sent) const {
    return !message.empty() && StringUtil::EqualsIgnoreCase(message, sent);
}

bool MessageReceived::OnSendMessage(std::string_view sent) {
    if (!Takes(sent)) return false;
    ExecuteBlock();
    return true;
}

} // namespace velmo
