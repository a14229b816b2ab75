#pragma once
#include "engine/core/Ref.h"

namespace velmo {

class OverlayImage;

// A white flash of the whole screen: in over `duration`, out again as long. The overlay is made in the
// active room on first use (it goes with the room; the next flash makes a new one) and kept in `slot`.
class ScreenFlash {
public:
    // Under the scene loader's fader, so a scene change still covers it.
    static constexpr int ORDER = 4;

    static void Play(Ref<OverlayImage>& slot, float duration);
};

} // namespace velmo
