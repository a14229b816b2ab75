#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/render/SpriteRenderer.h"

namespace velmo {

// Turns a sprite toward the player or an object: mirrored exactly when the target is to its left.
class SetObjectDirectionToObject : public Command {
public:
    enum class TargetObjectType { Object = 0, Player = 1 };

    Ref<SpriteRenderer> sr;
    TargetObjectType targetObjectType = TargetObjectType::Object;
    Ref<GameObject> targetObject;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("sr", sr);
        v("targetObjectType", targetObjectType);
        v("targetObject", targetObject);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

template <> struct EnumInfo<SetObjectDirectionToObject::TargetObjectType> {
    using T = SetObjectDirectionToObject::TargetObjectType;
    static constexpr std::pair<T, const char*> values[] = {{T::Object, "Object"}, {T::Player, "Player"}};
};

} // namespace velmo
