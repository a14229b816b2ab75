#pragma once
#include "engine/physics/Aabb.h"

#include <cstdint>
#include <span>
#include <vector>

namespace velmo {

// A collider's area in world space for one physics step: its bounds, and unless the bounds are the exact
// shape, convex pieces (a rotated box is one piece, a concave polygon several triangles).
struct ColliderShape {
    Aabb bounds;
    bool empty = true;
    // The bounds are the shape itself (an unrotated box); no pieces are kept.
    bool exactBounds = true;
    std::vector<Vec2> points;       // the pieces' corners, back to back
    std::vector<uint32_t> pieceEnd; // one past each piece's last corner in points

    void Clear();
    void SetBox(Aabb box);
    // Adds one convex piece (corners in order, either winding) and grows the bounds.
    void AddPiece(std::span<const Vec2> corners);

    size_t PieceCount() const { return pieceEnd.size(); }
    std::span<const Vec2> Piece(size_t i) const;

    // Shared area, touching excluded (as Aabb::Overlaps).
    static bool Overlaps(const ColliderShape& a, const ColliderShape& b);
};

} // namespace velmo
