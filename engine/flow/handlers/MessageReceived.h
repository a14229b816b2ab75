#pragma once
#include "engine/flow/EventHandler.h"

#include <string>
#include <string_view>

namespace velmo {

// Starts its block when a broadcast message of its name arrives (names match without regard to case).
class MessageReceived : public EventHandler {
public:
    std::string message;

    template <class V> void Fields(V& v) {
        EventHandler::Fields(v);
        v("message", message);
    }
    std::string GetSummary() const override { return message; }

    // Called by the broadcast on every handler of every active flowchart; true means the message was
    // taken (whether or not the block could start). Handler kinds of the game may match differently:
    // they override Takes (or this).
    virtual bool OnSendMessage(std::string_view sent);
    // Whether a broadcast of `sent` would start this block (asked without sending, too).
    virtual bool Takes(std::string_view sent) const;
};

} // namespace velmo
