#pragma once
#include "engine/core/Vec3.h"
#include "engine/tween/ShakeSettings.h"
#include "engine/tween/TweenDriver.h"

#include <functional>
#include <vector>

namespace velmo {

// Moves a 3D value around its start value through random offsets and back to exactly the start. The offsets
// are drawn from the engine's Random when the shake starts, so a seed repeats a shake.
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(std::function<Vec3()> getter, std::function<void(Vec3)> setter, float duration,
                ShakeSettings settings);

    void Start() override;
    void Apply(float eased) override;
    void ApplyExact(bool atEnd) override;

    // Offsets from the start value at the turning points: first and last are zero.
    const std::vector<Vec3>& Points() const { return points_; }

private:
    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    float duration_;
    ShakeSettings settings_;
    Vec3 start_;
    std::vector<Vec3> points_;
};

} // namespace velmo
