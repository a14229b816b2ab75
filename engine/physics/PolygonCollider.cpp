#include "engine/physics/PolygonCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <array>

namespace velmo {

namespace {
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i)
        a += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
    return a * 0.5f;
}

// Drops repeated and collinear corners: they add nothing to the area and would stall the ear search.
void Simplify(std::vector<Vec2>& p) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            size_t n = p.size();
            Vec2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
            if (cur == prev || Cross(prev, cur, next) == 0) {
                p.erase(p.begin() + static_cast<ptrdiff_t>(i));
                changed = true;
                --i;
            }
        }
    }
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool ProperlyCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool CrossesItself(const std::vector<Vec2>& p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // neighbours through the closing edge
            if (ProperlyCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return true;
        }
    return false;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0)
            --k;
        hull[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0)
            --k;
        hull[k++] = p[i - 1];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}
} // namespace

void PolygonCollider::Decompose() const {
    cutFrom_ = points;
    cut_ = true;
    pieces_.clear();
    pieceEnd_.clear();
    auto addPiece = [this](const auto& corners) {
        pieces_.insert(pieces_.end(), corners.begin(), corners.end());
        pieceEnd_.push_back(static_cast<uint32_t>(pieces_.size()));
    };

    std::vector<Vec2> p = points;
    Simplify(p);
    if (p.size() < 3) return;
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());

    auto useHull = [&] {
        // A self-crossing outline has no inside to cut; its hull is the honest area to use.
        Log::Warning("Polygon collider on '{}' crosses itself; its convex hull is used",
                     gameObject() ? gameObject()->name : std::string("?"));
        pieces_.clear();
        pieceEnd_.clear();
        addPiece(ConvexHull(p));
    };
    if (CrossesItself(p)) {
        useHull();
        return;
    }
    bool convex = true;
    for (size_t i = 0, n = p.size(); i < n && convex; ++i)
        convex = Cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) > 0;
    if (convex) {
        addPiece(p);
        return;
    }

    // Ear clipping on a counter-clockwise outline.
    std::vector<Vec2> rest = p;
    while (rest.size() > 3) {
        const size_t n = rest.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue; // reflex corner
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                Vec2 q = rest[j];
                if (q == a || q == b || q == c) continue;
                blocked = InTriangle(q, a, b, c);
            }
            if (blocked) continue;
            addPiece(std::array<Vec2, 3>{a, b, c});
            rest.erase(rest.begin() + static_cast<ptrdiff_t>(i));
            Simplify(rest); // a clip can leave a straight corner behind
            clipped = true;
            break;
        }
        if (!clipped) { // only rounding on a nearly touching outline gets here
            useHull();
            return;
        }
    }
    if (rest.size() == 3 && Cross(rest[0], rest[1], rest[2]) > 0) addPiece(rest);
}

size_t PolygonCollider::PieceCount() const {
    if (!cut_ || cutFrom_ != points) Decompose();
    return pieceEnd_.size();
}

void PolygonCollider::BuildShape(const Affine2& toWorld, ColliderShape& out) const {
    out.Clear();
    if (!cut_ || cutFrom_ != points) Decompose();
    std::array<Vec2, 64> small;
    std::vector<Vec2> large;
    uint32_t begin = 0;
    for (uint32_t end : pieceEnd_) {
        const size_t count = end - begin;
        Vec2* dst = small.data();
        if (count > small.size()) {
            large.resize(count);
            dst = large.data();
        }
        for (size_t i = 0; i < count; ++i)
            dst[i] = toWorld.Apply(pieces_[begin + i] + offset);
        out.AddPiece(std::span<const Vec2>(dst, count));
        begin = end;
    }
}

} // namespace velmo
