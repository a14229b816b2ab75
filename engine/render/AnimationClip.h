#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Vec3.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

// At `time` seconds into the clip, calls the named operation on the components of the animated object.
// The argument given is the parameter of the operation's own type (float, int, string or bool = int != 0).
struct AnimationEvent {
    float time = 0;
    std::string function;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
    template <class V> void Fields(V& v) {
        v("time", time);
        v("function", function);
        v("floatParameter", floatParameter);
        v("intParameter", intParameter);
        v("stringParameter", stringParameter);
    }
};

template <class T> struct AnimationKey {
    float time = 0;
    T value{};
    template <class V> void Fields(V& v) {
        v("time", time);
        v("value", value);
    }
};

// A clip of sprite frames shown at `frameRate`, with optional tracks (keys interpolated linearly, held
// after the last): the object's local position, the sprite colour, its alpha alone, and material floats.
// {"type": "AnimationClip", "frameRate": 8, "loop": true, "frames": ["Sheets/Boy#walk_0", ...],
//  "events": [{"time": 0.25, "function": "stepSound"}], "alpha": [{"time": 0, "value": 1}]}
// Its length is frames / frameRate, or `length` when given (clips without frames need it).
class AnimationClip : public Asset {
public:
    float frameRate = 12;
    bool loop = true;
    std::optional<float> length;
    std::vector<std::shared_ptr<Sprite>> frames;
    std::vector<AnimationEvent> events;
    std::vector<AnimationKey<Vec3>> position;
    std::vector<AnimationKey<Color>> color;
    std::vector<AnimationKey<float>> alpha;
    std::map<std::string, std::vector<AnimationKey<float>>> materialFloats;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("frameRate", frameRate);
        v("loop", loop);
        v("length", length);
        v("frames", frames);
        v("events", events);
        v("position", position);
        v("color", color);
        v("alpha", alpha);
        v("materialFloats", materialFloats);
    }
    void OnLoaded(LoadContext& ctx) override;

    float Length() const { return length_; }
    // The frame shown at `t` seconds into one pass (clamped to the clip); null without frames.
    const std::shared_ptr<Sprite>* FrameAt(double t) const;
    static float Sample(const std::vector<AnimationKey<float>>& keys, double t);
    static Vec3 Sample(const std::vector<AnimationKey<Vec3>>& keys, double t);
    static Color Sample(const std::vector<AnimationKey<Color>>& keys, double t);

    // Checks and computes the length; also for clips built in code. Throws ContentError with `where`.
    void Validate(const std::string& where);

private:
    float length_ = 0;
};

} // namespace velmo
