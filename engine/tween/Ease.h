#pragma once
#include "engine/core/EnumInfo.h"

#include <functional>
#include <utility>

namespace velmo {

// The standard easing curves by the names content writes ("OutQuad", "InOutBack", ...). `Unset` stands for
// DEFAULT_EASE below: a command or component that leaves its curve unset gets the library's default.
enum class Ease {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The one place that says what `Unset` means. Content that wants a straight line names "Linear" (every
// tweening command defaults its own field to it); only fields that are left `Unset` on purpose get this
// gentle slow-down at the end.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// A curve given by code or content (an animation-curve asset) instead of a name: progress 0..1 in, eased out.
using EaseFunction = std::function<float(float)>;

// `Unset` becomes DEFAULT_EASE; every other value is itself.
constexpr Ease ResolveEase(Ease ease) {
    return ease == Ease::Unset ? DEFAULT_EASE : ease;
}

// Eased progress for a linear progress t. Exactly 0 at t <= 0 and exactly 1 at t >= 1; Back and Elastic leave
// 0..1 in between.
float EaseValue(Ease ease, float t);

template <> struct EnumInfo<Ease> {
    static constexpr std::pair<Ease, const char*> values[] = {
        {Ease::Unset, "Unset"},           {Ease::Linear, "Linear"},
        {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
        {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
        {Ease::OutQuad, "OutQuad"},       {Ease::InOutQuad, "InOutQuad"},
        {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
        {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
        {Ease::OutQuart, "OutQuart"},     {Ease::InOutQuart, "InOutQuart"},
        {Ease::InQuint, "InQuint"},       {Ease::OutQuint, "OutQuint"},
        {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
        {Ease::OutExpo, "OutExpo"},       {Ease::InOutExpo, "InOutExpo"},
        {Ease::InCirc, "InCirc"},         {Ease::OutCirc, "OutCirc"},
        {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
        {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
        {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
        {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
        {Ease::OutBounce, "OutBounce"},   {Ease::InOutBounce, "InOutBounce"},
    };
};

} // namespace velmo
