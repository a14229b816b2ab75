#include "game/core/MirelSendMessageIfCollide.h"

#include "engine/physics/Collider.h"
#include "game/core/MirelMessage.h"

namespace velmo {

void MirelSendMessageIfCollide::OnTriggerEnter(Collider& other) {
    const bool hit =
        targetCollider ? targetCollider.Get() == &other : !targetTag.empty() && other.CompareTag(targetTag);
    if (hit) MirelMessage::BroadcastMirelMessage(mirelMessage);
}

} // namespace velmo
