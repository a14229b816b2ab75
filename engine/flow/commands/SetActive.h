#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/flow/ValueData.h"

namespace velmo {

// Shows or hides an object of the scene.
class SetActive : public Command {
public:
    Ref<GameObject> targetGameObject;
    BooleanData activeState{true, nullptr};

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("targetGameObject", targetGameObject);
        v("activeState", activeState);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override {
        if (!ctx.Has("targetGameObject")) ctx.Fail("needs a 'targetGameObject'");
    }

protected:
    void OnEnter() override;
};

} // namespace velmo
