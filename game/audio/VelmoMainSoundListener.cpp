#include "game/audio/VelmoMainSoundListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/KeptSingleton.h"
#include "engine/render/Camera.h"
#include "game/audio/AudioManager.h"

#include <cmath>

namespace velmo {

VelmoMainSoundListener* VelmoMainSoundListener::Instance() {
    return KeptSingleton<VelmoMainSoundListener>::Get();
}

void VelmoMainSoundListener::SetToNotFollowObject(GameObject* target) {
    if (objectToFollow.Get() == target) objectToFollow.Reset();
}

void VelmoMainSoundListener::Awake() {
    KeptSingleton<VelmoMainSoundListener>::Claim(this, SingletonPolicy::FirstWins);
}

void VelmoMainSoundListener::OnDestroy() {
    KeptSingleton<VelmoMainSoundListener>::Release(this);
}

void VelmoMainSoundListener::LateUpdate() {
    if (Instance() != this) return;
    Camera* camera = Camera::Main();
    GameObject* target = objectToFollow.Get();
    if (!target) {
        GameObject* player = AudioManager::Player();
        if (player && player->ActiveInHierarchy() && camera &&
            std::fabs(player->transform.Position().x - camera->transform().Position().x) <
                PLAYER_CAMERA_RANGE)
            target = player;
    }
    Vec3 position = transform().Position();
    if (target) {
        position = target->transform.Position();
    } else if (camera) {
        Vec3 c = camera->transform().Position();
        position.x += (c.x - position.x) * GLIDE;
        position.y += (c.y - position.y) * GLIDE;
    }
    transform().SetPosition(position);
    if (AudioSystem* audio = AudioSystem::Current()) audio->SetListenerPosition(position);
}

} // namespace velmo
