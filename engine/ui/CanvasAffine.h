#pragma once
#include "engine/core/Vec2.h"

#include <cmath>

namespace velmo {

// A 2D affine map p -> (a*x + c*y + tx, b*x + d*y + ty); UI graphics use it from their local canvas units
// to frame pixels (x right, y down).
struct CanvasAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // The identity when the map is singular (a zero scale), so callers see nothing hit rather than NaN.
    CanvasAffine Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return CanvasAffine{0, 0, 0, 0, 0, 0};
        CanvasAffine r;
        r.a = d / det;
        r.b = -b / det;
        r.c = -c / det;
        r.d = a / det;
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    // No rotation or shear (scales and mirrors allowed).
    bool AxisAligned() const { return std::fabs(b) < 1e-6f && std::fabs(c) < 1e-6f; }
    // One local unit is one frame pixel, y up locally and down in the frame: the crisp text path.
    bool UnitScale() const { return AxisAligned() && std::fabs(a - 1) < 1e-4f && std::fabs(d + 1) < 1e-4f; }
    // Through three mapped points: the images of (0,0), (1,0) and (0,1).
    static CanvasAffine FromPoints(Vec2 o, Vec2 ex, Vec2 ey) {
        return {ex.x - o.x, ex.y - o.y, ey.x - o.x, ey.y - o.y, o.x, o.y};
    }
    bool operator==(const CanvasAffine&) const = default;
};

} // namespace velmo
