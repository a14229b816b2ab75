#pragma once
#include "engine/core/Component.h"

#include <string>

namespace velmo {

// Keeps its camera's world pixels whole: while enabled the camera's size follows from the asset pixels
// per unit and the largest whole zoom of the reference resolution that fits the frame, and (with
// pixelSnapping) the view and every sprite origin land on whole pixels.
class PixelPerfectCamera : public Component {
public:
    int assetsPPU = 100;
    int refResolutionX = 640;
    int refResolutionY = 360;
    bool pixelSnapping = true;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("assetsPPU", assetsPPU);
        v("refResolutionX", refResolutionX);
        v("refResolutionY", refResolutionY);
        v("pixelSnapping", pixelSnapping);
        if constexpr (requires { v.Where(); }) CheckFields(v.Where());
    }

    // Whole zoom of the reference resolution in a frame of this size (at least 1).
    int Zoom(int frameWidth, int frameHeight) const;
    float OrthographicSizeFor(int frameWidth, int frameHeight) const;

private:
    void CheckFields(const std::string& where) const;
};

} // namespace velmo
