#include "engine/flow/handlers/MessageReceived.h"

#include "engine/core/StringUtil.h"

namespace velmo {

bool MessageReceived::OnSendMessage(std::string_view sent) {
    if (message.empty() || !StringUtil::EqualsIgnoreCase(message, sent)) return false;
    ExecuteBlock();
    return true;
}

} // namespace velmo
