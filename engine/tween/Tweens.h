#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "engine/tween/ShakeSettings.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace velmo {

class GameObject;
class Object;

// Creates tweens. Each tween has a target, held weakly: when the target is destroyed the tween stops without
// touching it again, and Kill(target) ends every tween of it. Getters and setters may therefore use the
// target freely; they are only called while it is alive. Transform tweens target their GameObject; tweens of
// a component's value (a sprite's colour, a camera's size) target that component, so killing the colour
// tweens of a renderer leaves the object's moves running.
//
// Defaults: scaled time, no delay, one round, ease Unset (DEFAULT_EASE), playing. Every tween starts at its
// first update (see TweenManager), so settings chained right after creation apply from its very start.
// Without a TweenManager module, creation logs an error and returns an empty handle.
class Tweens {
public:
    // Any value through a getter and a setter. A null target suits only values no scene object owns.
    static Tween To(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                    float endValue, float duration);
    static Tween To(Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                    Vec2 endValue, float duration);
    static Tween To(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                    Vec3 endValue, float duration);
    static Tween To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                    Color endValue, float duration);

    // Transform tweens. The single-axis ones read the other axes every frame, so whatever else moves them
    // (a camera follow, a parent) keeps doing so.
    static Tween Move(GameObject* go, Vec3 worldPosition, float duration);
    static Tween MoveX(GameObject* go, float worldX, float duration);
    static Tween MoveY(GameObject* go, float worldY, float duration);
    static Tween MoveLocal(GameObject* go, Vec3 localPosition, float duration);
    static Tween MoveLocalX(GameObject* go, float localX, float duration);
    static Tween MoveLocalY(GameObject* go, float localY, float duration);
    // Degrees about z, tweened as a plain number: 0 to 270 turns three quarters, not a quarter back.
    static Tween Rotate(GameObject* go, float worldDegrees, float duration);
    static Tween RotateLocal(GameObject* go, float localDegrees, float duration);
    static Tween Scale(GameObject* go, Vec3 localScale, float duration);
    static Tween Scale(GameObject* go, float uniformScale, float duration); // x and y; z kept
    static Tween ScaleX(GameObject* go, float x, float duration);
    static Tween ScaleY(GameObject* go, float y, float duration);

    // Shakes the local position for duration seconds and puts it back exactly where it was at the start.
    static Tween ShakePosition(GameObject* go, float duration, ShakeSettings settings);
    // A float strength shakes x and y only (z orders sprites).
    static Tween ShakePosition(GameObject* go, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // Shakes any 3D value around its value at the start, ending exactly there.
    static Tween Shake(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                       float duration, ShakeSettings settings);

    // Ends every tween of the target: with complete they jump to their end and run their completion
    // callbacks, without it they stop where they are. Waiters are released either way. Returns how many.
    static int Kill(Object* target, bool complete = false);
    static bool IsTweening(Object* target);
};

} // namespace velmo
