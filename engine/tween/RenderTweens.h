#pragma once
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace velmo {

class Camera;
class SpriteRenderer;

// Typed tweens of render values; each targets the component, so killing an object's transform tweens
// leaves them running.
class RenderTweens {
public:
    static Tween Tint(SpriteRenderer* sprite, velmo::Color endValue, float duration);
    // Alpha only; red, green and blue stay as they are.
    static Tween Fade(SpriteRenderer* sprite, float alpha, float duration);
    static Tween OrthographicSize(Camera* camera, float size, float duration);
};

} // namespace velmo
