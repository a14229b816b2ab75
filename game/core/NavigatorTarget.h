#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

#include <vector>

namespace velmo {

// A place a navigator walks to: offsets from the object where it may stand (the nearest one is used).
// Gates are navigator targets too, so it lives beside them in the core.
class NavigatorTarget : public Component {
public:
    std::vector<Vec2> navigatorPosition;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("navigatorPosition", navigatorPosition);
    }

protected:
    // A target always has somewhere to stand: without offsets, the object itself.
    void Awake() override;
};

} // namespace velmo
