#pragma once
#include "engine/flow/Command.h"
#include "game/core/NavigatorType.h"

namespace velmo {

// Plays a state of a navigator's animation enumeration (shown or not).
class PlayNavigatorAnimState : public Command {
public:
    NavigatorType navigator = NavigatorType::None;
    int animationEnumIndex = 0;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("navigator", navigator);
        v("animationEnumIndex", animationEnumIndex);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
