#include "game/core/MirelSendMessageIfCollide.h"

#include "engine/physics/Collider.h"
#include "game/core/MirelMessage.h"

namespace velmo {

void MirelSendMessageIfCollide::OnTriggerEnter(Collider& other) {
    if (targetCollider.Get() == &other) MirelMessage::BroadcastMirelMessage(mirelMessage);
}

} // namespace velmo
