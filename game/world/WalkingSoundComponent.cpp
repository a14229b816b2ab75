#include "game/world/WalkingSoundComponent.h"

#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/audio/AudioManager.h"
#include "game/core/TonvekLoaderState.h"
#include "game/world/Surface.h"

namespace velmo {

void WalkingSoundComponent::Awake() {
    if (!gameObject()->GetComponent<Collider>()) {
        auto* box = gameObject()->AddComponent<BoxCollider>();
        box->isTrigger = true;
        box->size = Vec2{TRIGGER_WIDTH, TRIGGER_HEIGHT};
        box->offset = Vec2{0, TRIGGER_HEIGHT / 2};
    }
    StartRoutine(TakeEventDescription());
}

void WalkingSoundComponent::OnDestroy() {
    if (instance_.IsValid()) instance_.Release();
}

Routine WalkingSoundComponent::TakeEventDescription() {
    // Steps before the banks (and so the event's description) are there go unheard.
    while (!TonvekLoaderState::Loaded())
        co_await NextFrame();
    AudioManager* manager = AudioManager::Instance();
    AudioSystem* audio = AudioSystem::Current();
    if (manager && audio && !manager->footstepNpc.empty())
        eventDescription_ = audio->GetEvent(manager->footstepNpc);
}

void WalkingSoundComponent::OnTriggerEnter(Collider& other) {
    if (Surface* s = other.gameObject()->GetComponent<Surface>())
        curSurface_ = Surface::SoundParameter(s->surfaceType);
}

void WalkingSoundComponent::StepSound(bool run) {
    AudioSystem* audio = AudioSystem::Current();
    if (curSurface_ < 1 || !audio || !eventDescription_.IsValid()) return;
    if (instance_.IsValid()) instance_.Release();
    instance_ = audio->Create(eventDescription_);
    instance_.Set3DPosition(transform().Position());
    instance_.AttachTo(gameObject());
    instance_.SetParameter("Surface", curSurface_);
    instance_.SetParameter("OnRun", run ? 1.0f : 0.0f);
    instance_.SetDistanceRange(0, MAX_DISTANCE);
    instance_.SetParameter("Volume", isPlayer ? 1.0f : NPC_VOLUME);
    instance_.Start();
}

} // namespace velmo
