#include "engine/tween/ShakeDriver.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmo {

namespace {
constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;
// A huge vibrato over a long shake must not allocate without bound.
constexpr int MAX_SHAKE_SEGMENTS = 4096;
} // namespace

ShakeDriver::ShakeDriver(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration,
                         ShakeSettings settings)
    : getter_(std::move(getter)), setter_(std::move(setter)), duration_(duration), settings_(settings) {}

void ShakeDriver::Start() {
    start_ = getter_();
    const float wanted = std::round(static_cast<float>(std::max(settings_.vibrato, 0)) * duration_);
    const int segments = static_cast<int>(std::clamp(wanted, 2.0f, static_cast<float>(MAX_SHAKE_SEGMENTS)));
    const float randomness = std::clamp(settings_.randomness, 0.0f, 180.0f);
    const Vec3 s = settings_.strength;

    points_.assign(static_cast<size_t>(segments) + 1, Vec3{});
    // Each turn heads roughly back across the start value, so the shake vibrates instead of wandering.
    float yaw = Random::Range(0.0f, 360.0f);
    float pitch = s.z != 0 ? Random::Range(-90.0f, 90.0f) : 0.0f;
    for (int i = 1; i < segments; ++i) {
        if (i > 1) {
            yaw += 180.0f + Random::Range(-randomness, randomness);
            if (s.z != 0)
                pitch = std::clamp(-pitch + Random::Range(-randomness, randomness) * 0.5f, -90.0f, 90.0f);
        }
        const float amplitude =
            settings_.fadeOut ? static_cast<float>(segments - i) / static_cast<float>(segments - 1) : 1.0f;
        const float cy = std::cos(yaw * DEG_TO_RAD), sy = std::sin(yaw * DEG_TO_RAD);
        const float cp = std::cos(pitch * DEG_TO_RAD), sp = std::sin(pitch * DEG_TO_RAD);
        points_[static_cast<size_t>(i)] = Vec3{cp * cy * s.x, cp * sy * s.y, sp * s.z} * amplitude;
    }
}

void ShakeDriver::Apply(float eased) {
    if (points_.size() < 2) return;
    const int segments = static_cast<int>(points_.size()) - 1;
    const float x = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(segments);
    const int i = std::min(static_cast<int>(x), segments - 1);
    const float f = x - static_cast<float>(i);
    setter_(start_ + Vec3::Lerp(points_[static_cast<size_t>(i)], points_[static_cast<size_t>(i) + 1], f));
}

void ShakeDriver::ApplyExact(bool /*atEnd*/) {
    // A shake begins and ends at its start value.
    setter_(start_);
}

} // namespace velmo
