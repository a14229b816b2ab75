#pragma once
#include "game/world/CharacterNavigator.h"

namespace velmo {

// A human guide: stands, or walks to its point while the player keeps up.
class HumanNavigator : public CharacterNavigator {
public:
    enum class State { idle = 0, walk = 1 };
    static constexpr const char* ANIM_WALK = "walk";
    static constexpr const char* ANIM_IDLE = "idle";

    template <class V> void Fields(V& v) { CharacterNavigator::Fields(v); }

    State GetState() const { return state_; }
    void ChangeStateToWalk(bool forceAnimation);

    void SpawnOverride() override;
    void UpdateOverride(float deltaTime) override;
    void ChangeStateToIdle(bool forceAnimation) override;
    void Pause() override;

private:
    State state_ = State::idle;
};

} // namespace velmo
