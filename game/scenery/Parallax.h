#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {

// A background layer that shifts against the camera: at camera (0, 0) it sits where it was placed, and
// it moves by -camera x parallaxScale per unit the camera moves.
class Parallax : public Component {
public:
    // Steps of the immediate placement are repeated until one moves the layer by no more than this.
    static constexpr float SETTLED_DISTANCE = 0.005f;
    static constexpr int MAX_SETTLE_STEPS = 64;

    Ref<SpriteRenderer> backgroundSprite;
    Vec2 parallaxScale{0.25f, 0};
    Vec3 startPosition{0, 0, 0};
    Vec3 translation{0, 0, 0};

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("backgroundSprite", backgroundSprite);
        v("parallaxScale", parallaxScale);
    }

    // Every parallax layer of the loaded scenes to where the camera is now, at once.
    static void MoveAllParallaxImmediately();
    void MoveImmediately();
    // One placement for a camera at (x, y); returns how far the layer moved.
    float Place(float cameraX, float cameraY);

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace velmo
