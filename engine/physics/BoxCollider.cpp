#include "engine/physics/BoxCollider.h"

#include "engine/physics/Affine2.h"
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmo {

void BoxCollider::BuildShape(const Affine2& toWorld, ColliderShape& out) const {
    out.Clear();
    Vec2 half{std::abs(size.x) * 0.5f, std::abs(size.y) * 0.5f};
    Vec2 lo = offset - half, hi = offset + half;
    if (toWorld.IsAxisAligned()) {
        // Mirrored objects (negative scale) swap the corners.
        Vec2 a = toWorld.Apply(lo), b = toWorld.Apply(hi);
        out.SetBox({{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}});
        return;
    }
    std::array<Vec2, 4> corners{toWorld.Apply(lo), toWorld.Apply({hi.x, lo.y}), toWorld.Apply(hi),
                                toWorld.Apply({lo.x, hi.y})};
    out.AddPiece(corners);
}

} // namespace velmo
