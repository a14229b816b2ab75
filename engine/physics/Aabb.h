#pragma once
#include "engine/core/Vec2.h"

namespace velmo {

// An axis-aligned box in world units.
struct Aabb {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    // Touching edges do not overlap: a contact needs a shared area.
    bool Overlaps(const Aabb& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

} // namespace velmo
