#pragma once
#include "engine/core/Component.h"
#include "game/core/GameContext.h"

namespace velmo {

// In every game scene: a game started here before start-up ran switches this scene off and, 0.1 s later,
// goes to the start-up scene, which then comes back here.
class InitializerChecker : public Component {
public:
    static constexpr float BOUNCE_DELAY = 0.1f;

    template <class V> void Fields(V& v) { Component::Fields(v); }

    // To the start-up scene without a fade or autosave.
    static void MoveScene();

protected:
    void Awake() override;

private:
    static Routine Bounce();
    // One run's: a bounce to the boot scene is under way.
    struct RunFlag {
        bool value = false;
    };
    static bool& BouncingFlag() { return GameState<RunFlag>().value; }
};

} // namespace velmo
