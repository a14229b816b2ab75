#pragma once
#include "engine/core/Asset.h"

namespace velmo {

// A named shake that several commands share ({"type": "ShakeObjectPreset", ...} in the resources).
class ShakeObjectPreset : public Asset {
public:
    float duration = 0.5f;
    float strength = 1;
    int vibrato = 10;
    float randomness = 90;
    bool x = true;
    bool y = true;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("duration", duration);
        v("strength", strength);
        v("vibrato", vibrato);
        v("randomness", randomness);
        v("x", x);
        v("y", y);
    }
};

} // namespace velmo
