#include "game/scenery/Cloud.h"

#include "engine/core/GameObject.h"

namespace velmo {

void Cloud::Awake() {
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<SpriteRenderer>();
}

void Cloud::SetSprite(std::shared_ptr<Sprite> sprite) {
    // The drawn size follows the picture, so a wide cloud wraps by its own width.
    if (SpriteRenderer* sr = spriteRenderer.Get()) sr->sprite = std::move(sprite);
}

float Cloud::DrawnWidth() const {
    Vec2 min, max;
    if (SpriteRenderer* sr = spriteRenderer.Get(); sr && sr->WorldBounds(min, max)) return max.x - min.x;
    return 0;
}

} // namespace velmo
