#pragma once
#include <string>

namespace velmo {

// The game's way of offering a story message to the flowcharts.
class MirelMessage {
public:
    static constexpr const char* ENTER_FROM = "EnterFrom_";
    static constexpr const char* GO_TO = "GoTo_";

    // The engine's broadcast (FlowRuntime::BroadcastMessage) to every message handler of the active
    // flowcharts (names match without regard to case); true when at least one took it, so a caller can
    // fall back to its own behaviour.
    static bool BroadcastMirelMessage(const std::string& message);
    // Whether an active flowchart has a handler for the message (what a broadcast now would reach).
    static bool HasReceiver(const std::string& message);
};

} // namespace velmo
