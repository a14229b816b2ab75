#pragma once
#include "engine/core/Vec2.h"

namespace velmo {

class GameObject;

// The 2D local-to-world map of an object (position, rotation about z, scale, through every parent),
// computed in one walk up the chain so a collider's corners cost a few multiplies each.
struct Affine2 {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    float tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty}; }
    // True when boxes stay boxes: no rotation anywhere up the chain.
    bool IsAxisAligned() const { return m01 == 0 && m10 == 0; }

    static Affine2 Of(const GameObject& go);
};

} // namespace velmo
