#include "engine/audio/AudioParameterDef.h"

namespace velmo {

float AudioParameterDef::GainAt(float value) const {
    if (curve.empty()) return value < 0 ? 0 : (value > 1 ? 1 : value);
    if (value <= curve.front().x) return curve.front().y;
    for (size_t i = 1; i < curve.size(); ++i) {
        const Vec2 a = curve[i - 1], b = curve[i];
        if (value <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (value - a.x) / (b.x - a.x) : b.y;
    }
    return curve.back().y;
}

} // namespace velmo
