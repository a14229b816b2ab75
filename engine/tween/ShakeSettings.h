#pragma once
#include "engine/core/Vec3.h"

namespace velmo {

// How a shake moves: see Tweens::ShakePosition and Tweens::Shake.
struct ShakeSettings {
    Vec3 strength{1, 1, 0}; // largest offset per axis; 0 leaves that axis alone
    int vibrato = 10;       // direction changes per second
    float randomness = 90;  // degrees of random turn between two directions (0..180)
    bool fadeOut = true;    // offsets shrink to nothing toward the end
};

} // namespace velmo
