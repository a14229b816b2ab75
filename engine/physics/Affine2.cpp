#include "engine/physics/Affine2.h"

#include "engine/core/GameObject.h"

#include <cmath>
#include <numbers>

namespace velmo {

namespace {
// Same order as Transform: scale, then rotate, then translate.
Affine2 Local(const Transform& t) {
    Affine2 m;
    float c = 1, s = 0;
    if (t.localRotation != 0) {
        float rad = t.localRotation * std::numbers::pi_v<float> / 180.0f;
        c = std::cos(rad);
        s = std::sin(rad);
    }
    m.m00 = c * t.localScale.x;
    m.m01 = -s * t.localScale.y;
    m.m10 = s * t.localScale.x;
    m.m11 = c * t.localScale.y;
    m.tx = t.localPosition.x;
    m.ty = t.localPosition.y;
    return m;
}

// parent ∘ child
Affine2 Compose(const Affine2& p, const Affine2& c) {
    Affine2 m;
    m.m00 = p.m00 * c.m00 + p.m01 * c.m10;
    m.m01 = p.m00 * c.m01 + p.m01 * c.m11;
    m.m10 = p.m10 * c.m00 + p.m11 * c.m10;
    m.m11 = p.m10 * c.m01 + p.m11 * c.m11;
    m.tx = p.m00 * c.tx + p.m01 * c.ty + p.tx;
    m.ty = p.m10 * c.tx + p.m11 * c.ty + p.ty;
    return m;
}
} // namespace

Affine2 Affine2::Of(const GameObject& go) {
    Affine2 m = Local(go.transform);
    for (const GameObject* a = go.Parent(); a; a = a->Parent())
        m = Compose(Local(a->transform), m);
    return m;
}

} // namespace velmo
