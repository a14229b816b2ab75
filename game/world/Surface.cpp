#include "game/world/Surface.h"

#include "engine/physics/RigidBody.h"

namespace velmo {

float Surface::SoundParameter(SurfaceType type) {
    switch (type) {
    case SurfaceType::Tile:
    case SurfaceType::Asphalt:
        return 1;
    case SurfaceType::Grass:
    case SurfaceType::Dirt:
        return 2;
    case SurfaceType::Metal:
        return 3;
    case SurfaceType::Wood:
        return 4;
    case SurfaceType::Water:
        return 6;
    }
    return 1;
}

void Surface::Awake() {
    // A still body of its own keeps the area out of any parent's body, so it meets the player.
    if (!gameObject()->GetComponent<RigidBody>()) gameObject()->AddComponent<RigidBody>()->isKinematic = true;
}

} // namespace velmo
