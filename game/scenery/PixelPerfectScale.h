#pragma once
#include "engine/core/Component.h"

namespace velmo {

// Scales its object so that a picture drawn for screenVerticalPixels rows lands on whole screen pixels:
// by the whole multiple below the screen's (uncropped) or above it (cropped).
class PixelPerfectScale : public Component {
public:
    int screenVerticalPixels = 256;
    bool preferUncropped = true;
    float screenPixelsY = 0;
    bool currentCropped = false;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("screenVerticalPixels", screenVerticalPixels);
        v("preferUncropped", preferUncropped);
    }
    // The scale for a screen of this many rows.
    float ScaleFor(float screenHeight) const;
    void Apply(float screenHeight);

protected:
    void Update() override;
};

} // namespace velmo
