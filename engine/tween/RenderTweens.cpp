#include "engine/tween/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace velmo {

Tween RenderTweens::Tint(SpriteRenderer* s, velmo::Color endValue, float duration) {
    return Tweens::To(
        s, [s] { return s->color; }, [s](velmo::Color c) { s->color = c; }, endValue, duration);
}

Tween RenderTweens::Fade(SpriteRenderer* s, float alpha, float duration) {
    return Tweens::To(
        s, [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, alpha, duration);
}

Tween RenderTweens::OrthographicSize(Camera* c, float size, float duration) {
    return Tweens::To(
        c, [c] { return c->orthographicSize; }, [c](float v) { c->orthographicSize = v; }, size, duration);
}

} // namespace velmo
