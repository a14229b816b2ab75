#pragma once
#include "engine/core/Component.h"

namespace velmo {

// Clips everything below its object to its rectangle (scroll views, windowed lists); pointer events
// outside it miss the children too. A rotated mask clips to its frame-aligned bounds.
// `showMaskGraphic` false hides the object's own graphic while it still takes pointer events.
class Mask : public Component {
public:
    bool showMaskGraphic = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("showMaskGraphic", showMaskGraphic);
    }

protected:
    void Awake() override;
};

} // namespace velmo
