#pragma once
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/core/Gate.h"

namespace velmo {

// Travels through a gate of the scene: arrival at the gate it leads to, facing by the gate's rule, the eye
// transition, autosave.
class MoveSceneUsingGate : public Command {
public:
    Ref<Gate> gate;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("gate", gate);
    }
    std::string GetSummary() const override;
    void OnLoaded(CommandLoadContext& ctx) override {
        if (!ctx.Has("gate")) ctx.Fail("needs a 'gate'");
    }
    // The request a trip through this gate makes.
    static bool Travel(const Gate& gate);

protected:
    void OnEnter() override;
};

} // namespace velmo
