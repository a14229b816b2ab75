#pragma once
#include "engine/tween/TweenDriver.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace velmo {

// Tweens one value of type T (float, Vec2, Vec3, Color) from its value at the start to an end value.
template <class T> class ValueDriver final : public TweenDriver {
public:
    ValueDriver(std::function<T()> getter, std::function<void(T)> setter, T end)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    void Start() override {
        if (!fromSet_) start_ = getter_();
    }
    void Apply(float eased) override {
        // Unclamped, so Back and Elastic curves overshoot the end value as they should.
        if constexpr (std::is_same_v<T, float>)
            setter_(start_ + (end_ - start_) * eased);
        else
            setter_(T::Lerp(start_, end_, eased));
    }
    void ApplyExact(bool atEnd) override { setter_(atEnd ? end_ : start_); }
    bool MakeFrom() override {
        T current = getter_();
        start_ = end_;
        end_ = current;
        fromSet_ = true;
        setter_(start_);
        return true;
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    bool fromSet_ = false;
};

} // namespace velmo
