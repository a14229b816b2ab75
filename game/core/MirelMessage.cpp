#include "game/core/MirelMessage.h"

#include "engine/flow/Flowchart.h"

namespace velmo {

bool MirelMessage::BroadcastMirelMessage(const std::string& message) {
    return Flowchart::BroadcastMessage(message);
}

} // namespace velmo
