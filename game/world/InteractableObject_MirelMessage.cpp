#include "game/world/InteractableObject_MirelMessage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/MirelMessage.h"

namespace velmo {

void InteractableObject_MirelMessage::Start() {
    if (mirelMessage.empty() || MirelMessage::HasReceiver(mirelMessage)) return;
    const Scene* scene = gameObject()->GetScene();
    Log::Warning(
        "file 'Scenes/{}.json': object '{}': component '{}': field 'mirelMessage': no flowchart of the "
        "loaded scenes takes the message '{}'",
        scene ? scene->Path() : std::string(), gameObject()->Path(), TypeName(), mirelMessage);
}

void InteractableObject_MirelMessage::Interact() {
    MirelMessage::BroadcastMirelMessage(mirelMessage);
}

} // namespace velmo
