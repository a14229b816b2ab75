#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Shows or hides the dive-flower marker over an NPC.
class SetNPCOrrindiveFlowerVisibility : public Command {
public:
    static constexpr const char* VISIBLE_SFX = "event:/SFX/Generic/SFX_Flower_Checkpoint";
    Ref<GameObject> npc;
    bool visible = false;
    bool playVisibleSfx = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("npc", npc);
        v("visible", visible);
        v("playVisibleSfx", playVisibleSfx);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
