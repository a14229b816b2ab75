#include "engine/render/AnimationClip.h"

#include "engine/core/ContentError.h"
#include "engine/core/LoadContext.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {

template <class T>
void CheckKeys(const std::vector<AnimationKey<T>>& keys, float length, const std::string& where) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].time < 0 || keys[i].time > length + 1e-4f)
            throw ContentError(where + "[" + std::to_string(i) + "]: time lies outside the clip");
        if (i > 0 && keys[i].time < keys[i - 1].time)
            throw ContentError(where + "[" + std::to_string(i) + "]: keys must be in time order");
    }
}

template <class T, class Lerp> T SampleKeys(const std::vector<AnimationKey<T>>& keys, double t, Lerp lerp) {
    if (keys.empty()) return T{};
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t < keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            const float span = b.time - a.time;
            const float f = span > 0 ? static_cast<float>((t - a.time) / span) : 1.0f;
            return lerp(a.value, b.value, f);
        }
    return keys.back().value;
}

} // namespace

void AnimationClip::Validate(const std::string& where) {
    if (!(frameRate > 0) || frameRate > 1000)
        throw ContentError(where + ": field 'frameRate' must be in (0, 1000]");
    for (size_t i = 0; i < frames.size(); ++i)
        if (!frames[i]) throw ContentError(where + ": field 'frames[" + std::to_string(i) + "]' is empty");
    if (length) {
        if (!(*length >= 0) || *length > 3600)
            throw ContentError(where + ": field 'length' must be 0..3600 seconds");
        length_ = *length;
    } else {
        length_ = static_cast<float>(frames.size()) / frameRate;
    }
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        const std::string at = where + ": field 'events[" + std::to_string(i) + "]'";
        if (e.function.empty()) throw ContentError(at + ": 'function' must name an operation");
        if (e.time < 0 || e.time > length_ + 1e-4f)
            throw ContentError(at + ": time " + std::to_string(e.time) + " lies outside the clip (length " +
                               std::to_string(length_) + ")");
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    CheckKeys(position, length_, where + ": field 'position'");
    CheckKeys(color, length_, where + ": field 'color'");
    CheckKeys(alpha, length_, where + ": field 'alpha'");
    for (auto& [name, keys] : materialFloats)
        CheckKeys(keys, length_, where + ": field 'materialFloats." + name + "'");
}

void AnimationClip::OnLoaded(LoadContext& ctx) {
    Validate("file '" + ctx.file + "'");
}

const std::shared_ptr<Sprite>* AnimationClip::FrameAt(double t) const {
    if (frames.empty()) return nullptr;
    // The small bias keeps a time that lands on a frame boundary from showing the previous frame.
    const double f = std::floor(t * frameRate + 1e-4);
    const int i = std::clamp(static_cast<int>(f), 0, static_cast<int>(frames.size()) - 1);
    return &frames[static_cast<size_t>(i)];
}

float AnimationClip::Sample(const std::vector<AnimationKey<float>>& keys, double t) {
    return SampleKeys(keys, t, [](float a, float b, float f) { return a + (b - a) * f; });
}

Vec3 AnimationClip::Sample(const std::vector<AnimationKey<Vec3>>& keys, double t) {
    return SampleKeys(keys, t, [](Vec3 a, Vec3 b, float f) { return a + (b - a) * f; });
}

Color AnimationClip::Sample(const std::vector<AnimationKey<Color>>& keys, double t) {
    return SampleKeys(keys, t, [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
}

} // namespace velmo
