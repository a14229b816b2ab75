#pragma once
#include "engine/core/ContentError.h"
#include "engine/physics/Collider.h"

#include <string>
#include <vector>

namespace velmo {

// A closed outline in the object's local units (moved by `offset`), either winding, convex or not. A
// concave outline is cut into triangles when its points change; a self-crossing one falls back to its
// convex hull. Fewer than three points (or no area) is a collider that meets nothing.
class PolygonCollider : public Collider {
public:
    static constexpr size_t MAX_POINTS = 1024;

    std::vector<Vec2> points;

    template <class V> void Fields(V& v) {
        Collider::Fields(v);
        v("points", points);
        if constexpr (requires { v.Where(); }) {
            if (points.size() == 1 || points.size() == 2)
                throw ContentError(v.Where() + ": field 'points': a polygon needs at least 3 points");
            if (points.size() > MAX_POINTS)
                throw ContentError(v.Where() + ": field 'points': more than " + std::to_string(MAX_POINTS) +
                                   " points");
        }
    }

    void BuildShape(const Affine2& toWorld, ColliderShape& out) const override;
    // How many convex pieces the outline is made of (after cutting).
    size_t PieceCount() const;

private:
    void Decompose() const;
    // Rebuilt whenever `points` differs from the outline they were cut from.
    mutable std::vector<Vec2> cutFrom_;
    mutable std::vector<Vec2> pieces_;
    mutable std::vector<uint32_t> pieceEnd_;
    mutable bool cut_ = false;
};

} // namespace velmo
