#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/ShakeDriver.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueDriver.h"

#include <memory>
#include <utility>

namespace velmo {

namespace {
TweenManager* Manager() {
    TweenManager* m = TweenManager::Current();
    if (!m) Log::Error("Tweens: the engine has no TweenManager module; the tween is ignored");
    return m;
}

template <class T>
Tween MakeValue(Object* target, std::function<T()> getter, std::function<void(T)> setter, T end,
                float duration) {
    TweenManager* m = Manager();
    if (!m) return {};
    if (!getter || !setter) {
        Log::Error("Tweens.To: a tween needs both a getter and a setter");
        return {};
    }
    return m->Add(target, std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end),
                  duration);
}

// The target must exist when the tween is made; a null object gets no tween (and says so).
bool CheckObject(const GameObject* go, const char* what) {
    if (go) return true;
    Log::Error("Tweens.{}: no object to tween", what);
    return false;
}
} // namespace

Tween Tweens::To(Object* target, std::function<float()> getter, std::function<void(float)> setter,
                 float endValue, float duration) {
    return MakeValue<float>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(Object* target, std::function<Vec2()> getter, std::function<void(Vec2)> setter,
                 Vec2 endValue, float duration) {
    return MakeValue<Vec2>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                 Vec3 endValue, float duration) {
    return MakeValue<Vec3>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(Object* target, std::function<Color()> getter, std::function<void(Color)> setter,
                 Color endValue, float duration) {
    return MakeValue<Color>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::Move(GameObject* go, Vec3 worldPosition, float duration) {
    if (!CheckObject(go, "Move")) return {};
    Transform* tr = &go->transform;
    return MakeValue<Vec3>(
        go, [tr] { return tr->Position(); }, [tr](Vec3 v) { tr->SetPosition(v); }, worldPosition, duration);
}

Tween Tweens::MoveX(GameObject* go, float worldX, float duration) {
    if (!CheckObject(go, "MoveX")) return {};
    Transform* tr = &go->transform;
    return MakeValue<float>(
        go, [tr] { return tr->Position().x; },
        [tr](float x) {
            Vec3 p = tr->Position();
            p.x = x;
            tr->SetPosition(p);
        },
        worldX, duration);
}

Tween Tweens::MoveY(GameObject* go, float worldY, float duration) {
    if (!CheckObject(go, "MoveY")) return {};
    Transform* tr = &go->transform;
    return MakeValue<float>(
        go, [tr] { return tr->Position().y; },
        [tr](float y) {
            Vec3 p = tr->Position();
            p.y = y;
            tr->SetPosition(p);
        },
        worldY, duration);
}

Tween Tweens::MoveLocal(GameObject* go, Vec3 localPosition, float duration) {
    if (!CheckObject(go, "MoveLocal")) return {};
    Transform* tr = &go->transform;
    return MakeValue<Vec3>(
        go, [tr] { return tr->localPosition; }, [tr](Vec3 v) { tr->localPosition = v; }, localPosition,
        duration);
}

Tween Tweens::MoveLocalX(GameObject* go, float localX, float duration) {
    if (!CheckObject(go, "MoveLocalX")) return {};
    Transform* tr = &go->transform;
    return MakeValue<float>(
        go, [tr] { return tr->localPosition.x; }, [tr](float x) { tr->localPosition.x = x; }, localX,
        duration);
}

Tween Tweens::MoveLocalY(GameObject* go, float localY, float duration) {
    if (!CheckObject(go, "MoveLocalY")) return {};
    Transform* tr = &go->transform;
    return MakeValue<float>(
        go, [tr] { return tr->localPosition.y; }, [tr](float y) { tr->localPosition.y = y; }, localY,
        duration);
}

Tween Tweens::Rotate(GameObject* go, float worldDegrees, float duration) {
    if (!CheckObject(go, "Rotate")) return {};
    Transform* tr = &go->transform;
    return MakeValue<float>(
        go, [tr] { return tr->Rotation(); }, [tr](float d) { tr->SetRotation(d); }, worldDegrees, duration);
}

Tween Tweens::RotateLocal(GameObject* go, float localDegrees, float duration) {
    if (!CheckObject(go, "RotateLocal")) return {};
    Transform* tr = &go->transform;
    return MakeValue<float>(
        go, [tr] { return tr->localRotation; }, [tr](float d) { tr->localRotation = d; }, localDegrees,
        duration);
}

Tween Tweens::Scale(GameObject* go, Vec3 localScale, float duration) {
    if (!CheckObject(go, "Scale")) return {};
    Transform* tr = &go->transform;
    return MakeValue<Vec3>(
        go, [tr] { return tr->localScale; }, [tr](Vec3 v) { tr->localScale = v; }, localScale, duration);
}

Tween Tweens::Scale(GameObject* go, float uniformScale, float duration) {
    if (!CheckObject(go, "Scale")) return {};
    Transform* tr = &go->transform;
    return MakeValue<Vec2>(
        go, [tr] { return tr->localScale.xy(); },
        [tr](Vec2 v) {
            tr->localScale.x = v.x;
            tr->localScale.y = v.y;
        },
        Vec2{uniformScale, uniformScale}, duration);
}

Tween Tweens::ScaleX(GameObject* go, float x, float duration) {
    if (!CheckObject(go, "ScaleX")) return {};
    Transform* tr = &go->transform;
    return MakeValue<float>(
        go, [tr] { return tr->localScale.x; }, [tr](float v) { tr->localScale.x = v; }, x, duration);
}

Tween Tweens::ScaleY(GameObject* go, float y, float duration) {
    if (!CheckObject(go, "ScaleY")) return {};
    Transform* tr = &go->transform;
    return MakeValue<float>(
        go, [tr] { return tr->localScale.y; }, [tr](float v) { tr->localScale.y = v; }, y, duration);
}

Tween Tweens::ShakePosition(GameObject* go, float duration, ShakeSettings settings) {
    if (!CheckObject(go, "ShakePosition")) return {};
    Transform* tr = &go->transform;
    return Shake(
        go, [tr] { return tr->localPosition; }, [tr](Vec3 v) { tr->localPosition = v; }, duration, settings);
}

Tween Tweens::ShakePosition(GameObject* go, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakePosition(go, duration, ShakeSettings{{strength, strength, 0}, vibrato, randomness, fadeOut});
}

Tween Tweens::Shake(Object* target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                    float duration, ShakeSettings settings) {
    TweenManager* m = Manager();
    if (!m) return {};
    if (!getter || !setter) {
        Log::Error("Tweens.Shake: a shake needs both a getter and a setter");
        return {};
    }
    return m->Add(target,
                  std::make_unique<ShakeDriver>(std::move(getter), std::move(setter), duration, settings),
                  duration);
}

int Tweens::Kill(Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->EndTarget(target, complete) : 0;
}

bool Tweens::IsTweening(Object* target) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(target);
}

} // namespace velmo
