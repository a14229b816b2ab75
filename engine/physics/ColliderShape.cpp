#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <array>
#include <limits>

namespace velmo {

namespace {
// Separating axes: the edge normals of both pieces. Touching (zero-length overlap) counts as apart, the
// same rule as the box test, so a box meets a rotated box the same way at 0 and 0.0001 degrees.
bool SeparatedOnAxesOf(std::span<const Vec2> a, std::span<const Vec2> b) {
    const size_t n = a.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = a[i], q = a[(i + 1) % n];
        Vec2 axis{q.y - p.y, p.x - q.x};
        if (axis.x == 0 && axis.y == 0) continue;
        float minA = std::numeric_limits<float>::max(), maxA = std::numeric_limits<float>::lowest();
        for (Vec2 v : a) {
            float d = v.x * axis.x + v.y * axis.y;
            minA = std::min(minA, d);
            maxA = std::max(maxA, d);
        }
        float minB = std::numeric_limits<float>::max(), maxB = std::numeric_limits<float>::lowest();
        for (Vec2 v : b) {
            float d = v.x * axis.x + v.y * axis.y;
            minB = std::min(minB, d);
            maxB = std::max(maxB, d);
        }
        if (maxA <= minB || maxB <= minA) return true;
    }
    return false;
}

bool ConvexOverlap(std::span<const Vec2> a, std::span<const Vec2> b) {
    return !SeparatedOnAxesOf(a, b) && !SeparatedOnAxesOf(b, a);
}

std::array<Vec2, 4> Corners(const Aabb& box) {
    return {Vec2{box.min.x, box.min.y}, Vec2{box.max.x, box.min.y}, Vec2{box.max.x, box.max.y},
            Vec2{box.min.x, box.max.y}};
}
} // namespace

void ColliderShape::Clear() {
    bounds = {};
    empty = true;
    exactBounds = true;
    points.clear();
    pieceEnd.clear();
}

void ColliderShape::SetBox(Aabb box) {
    Clear();
    bounds = box;
    empty = false;
}

void ColliderShape::AddPiece(std::span<const Vec2> corners) {
    if (corners.size() < 3) return;
    Aabb b{corners[0], corners[0]};
    for (Vec2 c : corners) {
        b.min = {std::min(b.min.x, c.x), std::min(b.min.y, c.y)};
        b.max = {std::max(b.max.x, c.x), std::max(b.max.y, c.y)};
    }
    if (empty) {
        bounds = b;
    } else {
        bounds.min = {std::min(bounds.min.x, b.min.x), std::min(bounds.min.y, b.min.y)};
        bounds.max = {std::max(bounds.max.x, b.max.x), std::max(bounds.max.y, b.max.y)};
    }
    empty = false;
    exactBounds = false;
    points.insert(points.end(), corners.begin(), corners.end());
    pieceEnd.push_back(static_cast<uint32_t>(points.size()));
}

std::span<const Vec2> ColliderShape::Piece(size_t i) const {
    size_t begin = i == 0 ? 0 : pieceEnd[i - 1];
    return std::span<const Vec2>(points).subspan(begin, pieceEnd[i] - begin);
}

bool ColliderShape::Overlaps(const ColliderShape& a, const ColliderShape& b) {
    if (a.empty || b.empty || !a.bounds.Overlaps(b.bounds)) return false;
    if (a.exactBounds && b.exactBounds) return true;
    if (a.exactBounds || b.exactBounds) {
        const ColliderShape& box = a.exactBounds ? a : b;
        const ColliderShape& other = a.exactBounds ? b : a;
        auto corners = Corners(box.bounds);
        for (size_t i = 0; i < other.PieceCount(); ++i)
            if (ConvexOverlap(corners, other.Piece(i))) return true;
        return false;
    }
    for (size_t i = 0; i < a.PieceCount(); ++i)
        for (size_t j = 0; j < b.PieceCount(); ++j)
            if (ConvexOverlap(a.Piece(i), b.Piece(j))) return true;
    return false;
}

} // namespace velmo
