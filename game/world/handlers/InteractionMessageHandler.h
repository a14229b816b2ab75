#pragma once
#include "engine/flow/handlers/MessageReceived.h"

#include <string>

namespace velmo {

// Base of the handlers that build their message from an interactable or a gate: the block runs when a
// broadcast equals that message ignoring case; an empty message never matches. The summary is the message.
class InteractionMessageHandler : public MessageReceived {
public:
    template <class V> void Fields(V& v) { EventHandler::Fields(v); }

    virtual std::string Message() const = 0;
    std::string GetSummary() const override { return Message(); }
    bool Takes(std::string_view sent) const override;
};

} // namespace velmo
