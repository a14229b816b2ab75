#pragma once
#include <cstdint>

namespace velmo {

// The one source of random numbers for everything the game draws. Portable (no std distributions), so a
// seed gives the same numbers on every machine.
class Random {
public:
    static void Seed(uint64_t seed);
    static uint64_t NextU64();
    // [0, 1)
    static float Value();
    // [min, max]; swapped bounds are accepted.
    static float Range(float min, float max);
    // [min, max); max <= min gives min.
    static int Range(int min, int max);
};

} // namespace velmo
