#include "game/scenery/PartSys_StoneParticle_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace velmo {

void PartSys_StoneParticle_Controller::Awake() {
    if (!particle) particle = gameObject()->GetComponent<ParticleSystem>();
}

void PartSys_StoneParticle_Controller::Update() {
    Camera* cam = Camera::Main();
    ParticleSystem* p = particle.Get();
    if (!cam || !p) return;
    cameraPosition = cam->transform().Position();
    p->shape.position = {cameraPosition.x, cameraPosition.y, transform().Position().z};
}

} // namespace velmo
