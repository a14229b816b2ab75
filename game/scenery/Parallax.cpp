#include "game/scenery/Parallax.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"

namespace velmo {

namespace {
bool CameraPosition(float& x, float& y) {
    Camera* cam = Camera::Main();
    if (!cam) return false;
    const Vec3 p = cam->transform().Position();
    x = p.x;
    y = p.y;
    return true;
}
} // namespace

void Parallax::Awake() {
    if (!backgroundSprite) {
        for (GameObject* g = gameObject(); g && !backgroundSprite; g = g->Parent())
            backgroundSprite = g->GetComponent<SpriteRenderer>();
    }
    startPosition = transform().Position();
}

float Parallax::Place(float cameraX, float cameraY) {
    const Vec3 before = transform().Position();
    translation = {-cameraX * parallaxScale.x, -cameraY * parallaxScale.y, 0};
    transform().SetPosition(startPosition + translation);
    return Vec3::Distance(before, transform().Position());
}

void Parallax::LateUpdate() {
    float x = 0, y = 0;
    if (CameraPosition(x, y)) Place(x, y);
}

void Parallax::MoveImmediately() {
    float x = 0, y = 0;
    if (!CameraPosition(x, y)) return;
    // Bounded: a layer that some other code keeps moving must not hold the frame for ever.
    for (int i = 0; i < MAX_SETTLE_STEPS; ++i)
        if (Place(x, y) <= SETTLED_DISTANCE) break;
}

void Parallax::MoveAllParallaxImmediately() {
    for (Parallax* layer : Engine::Get().Scenes().FindObjectsOfType<Parallax>())
        layer->MoveImmediately();
}

} // namespace velmo
