#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/Vec2.h"

#include <string>
#include <vector>

namespace velmo {

enum class AudioParameterTarget { None, Gain, Variant };

template <> struct EnumInfo<AudioParameterTarget> {
    static constexpr std::pair<AudioParameterTarget, const char*> values[] = {
        {AudioParameterTarget::None, "none"},
        {AudioParameterTarget::Gain, "gain"},
        {AudioParameterTarget::Variant, "variant"},
    };
};

// A named parameter of an event, as a bank declares it. "gain" multiplies the event's gain by `curve` at
// the parameter's value (points [value, gain], linear between, flat past the ends; no curve: the value
// itself, clamped to 0..1) and follows changes while playing. "variant" picks the sound at each start:
// sounds[round(value) - variantBase], clamped to the list. "none" only keeps the value for whoever reads it.
struct AudioParameterDef {
    std::string name;
    float defaultValue = 0;
    float min = 0;
    float max = 1;
    AudioParameterTarget drives = AudioParameterTarget::None;
    std::vector<Vec2> curve;
    int variantBase = 0;

    template <class V> void Fields(V& v) {
        v("name", name);
        v("default", defaultValue);
        v("min", min);
        v("max", max);
        v("drives", drives);
        v("curve", curve);
        v("variantBase", variantBase);
    }

    float Clamp(float value) const { return value < min ? min : (value > max ? max : value); }
    // The gain factor at this value (for "gain" parameters).
    float GainAt(float value) const;
};

} // namespace velmo
