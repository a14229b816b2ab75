#pragma once

namespace velmo {

// What a tween changes: a value through its getter and setter, or a shake around a start value. The manager
// owns the timing (delay, loops, easing) and only hands a driver eased progress. Drivers are called only
// while the tween's target is alive.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // At the tween's first update after its delay: read the start value.
    virtual void Start() = 0;
    // Eased progress, 0 at the start and 1 at the end (Back and Elastic overshoot).
    virtual void Apply(float eased) = 0;
    // The exact start or end value, so that a finished tween leaves no rounding behind.
    virtual void ApplyExact(bool atEnd) = 0;
    // Turns "to the end value" into "from the end value to the current one", applying the end value at once.
    // False when the driver has no such form (shakes).
    virtual bool MakeFrom() { return false; }
};

} // namespace velmo
