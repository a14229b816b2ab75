#include "engine/core/Random.h"

namespace velmo {

namespace {
// xoshiro256** seeded through splitmix64.
uint64_t s[4];

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

struct AutoSeed {
    AutoSeed() { Random::Seed(0x5EED5EEDull); }
} autoSeed;
} // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (auto& v : s)
        v = SplitMix(x);
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

float Random::Value() {
    return static_cast<float>(NextU64() >> 40) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) {
    // 24 random bits over [0, 1] inclusive, so max itself can be drawn.
    float t = static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps the draw uniform.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do
        r = NextU64();
    while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

} // namespace velmo
