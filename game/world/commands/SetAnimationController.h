#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/flow/Command.h"

namespace velmo {

// Switches the player between Zuzu and Zizo (walk speed, running, animation set and object name).
class SetAnimationController : public Command {
public:
    enum class AnimationController { Zuzu = 0, Zizo = 1 };

    AnimationController animationController = AnimationController::Zuzu;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("animationController", animationController);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

template <> struct EnumInfo<SetAnimationController::AnimationController> {
    using A = SetAnimationController::AnimationController;
    static constexpr std::pair<A, const char*> values[] = {{A::Zuzu, "Zuzu"}, {A::Zizo, "Zizo"}};
};

} // namespace velmo
