#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Freezes an NPC where it is (rest pose), or lets it patrol on.
class SetNPCPatrolPaused : public Command {
public:
    Ref<GameObject> npc;
    bool paused = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("npc", npc);
        v("paused", paused);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
