#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

#include <utility>

namespace velmo {

// Keeps a character facing the player or an object, except within `safeDistance` of it in x.
class AutomatedFacingController : public Component {
public:
    enum class TargetType { Player = 0, Object = 1 };

    TargetType targetType = TargetType::Player;
    Ref<GameObject> targetObject;
    float safeDistance = 0;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("targetType", targetType);
        v("targetObject", targetObject);
        v("safeDistance", safeDistance);
    }

    void SetTargetToPlayer();
    void SetTargetToObject(GameObject* target);

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<SpriteRenderer> spriteRenderer_;
};

template <> struct EnumInfo<AutomatedFacingController::TargetType> {
    using E = AutomatedFacingController::TargetType;
    static constexpr std::pair<E, const char*> values[] = {{E::Player, "Player"}, {E::Object, "Object"}};
};

} // namespace velmo
