#include "game/world/InteractableObject_MirelMessage.h"

#include "game/core/MirelMessage.h"

namespace velmo {

void InteractableObject_MirelMessage::Interact() {
    MirelMessage::BroadcastMirelMessage(mirelMessage);
}

} // namespace velmo
