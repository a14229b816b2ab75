#pragma once
#include "engine/core/ContentError.h"
#include "engine/physics/Collider.h"

namespace velmo {

// A box of `size` centred on `offset`, both in the object's local units: scaled, rotated and moved with it.
class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

    template <class V> void Fields(V& v) {
        Collider::Fields(v);
        v("size", size);
        if constexpr (requires { v.Where(); }) {
            if (size.x < 0 || size.y < 0)
                throw ContentError(v.Where() + ": field 'size': must not be negative");
        }
    }

    void BuildShape(const Affine2& toWorld, ColliderShape& out) const override;
};

} // namespace velmo
