#pragma once
#include "engine/flow/Command.h"
#include "game/core/GameContext.h"

#include <string>

namespace velmo {

// Enters the additive mode scene over the current room, or leaves it back to `scene`: load, make active,
// unload the old one, then go on. No fade, placement or save point. Refused (and the block goes on) while
// a scene change or another swap runs.
class MirelFarwild : public Command {
public:
    static constexpr const char* farwildArea = "FarwildMode";

    bool isEnteringFarwild = false;
    std::string scene;
    std::string currentScene;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("isEnteringFarwild", isEnteringFarwild);
        v("scene", scene);
    }
    std::string GetSummary() const override {
        return isEnteringFarwild ? "Farwild Mode" : "Return to " + scene;
    }
    static bool Swapping() { return SwappingFlag(); }

protected:
    void OnEnter() override;

private:
    // One run's: a mode-scene swap is under way.
    struct RunFlag {
        bool value = false;
    };
    static bool& SwappingFlag() { return GameState<RunFlag>().value; }
};

} // namespace velmo
