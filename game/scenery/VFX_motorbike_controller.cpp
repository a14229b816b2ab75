/*
 * Places particles by moving the emitter's shape instead of its object, reading the target's
 * position anew each frame.
 */
#include "game/scenery/VFX_motorbike_controller.h"

namespace velmo {

void VFX_motorbike_controller::Start() {
    // Must be read before the first Update, which moves this object to the origin and so loses its
    // placement.
    offset = transform().localPosition;
    if (!particle) particle = gameObject()->GetComponent<ParticleSystem>();
}

void VFX_motorbike_controller::Update() {
    transform().SetPosition({0, 0, 0});
    GameObject* target = objectToFollow.Get();
    ParticleSystem* p = particle.Get();
    if (!target || !p) return;
    const Vec3 t = target->transform.Position();
    const Vec3 s = transform().localScale;
    p->shape.position = {t.x + manualFlip.x * offset.x * s.x, t.y + manualFlip.y * offset.y * s.y,
                         t.z + offset.z * s.z + 0.01f};
}

} // namespace velmo
