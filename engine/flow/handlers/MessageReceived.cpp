#include "engine/flow/handlers/MessageReceived.h"

#include "engine/flow/ValueText.h"

namespace velmo {

bool MessageReceived::OnSendMessage(std::string_view sent) {
    if (message.empty() || !ValueText::EqualsIgnoreCase(message, sent)) return false;
    ExecuteBlock();
    return true;
}

} // namespace velmo
