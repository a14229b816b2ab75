#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Starts or stops an NPC's patrol.
class SetNPCPatroling : public Command {
public:
    Ref<GameObject> npc;
    bool isPatrolling = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("npc", npc);
        v("isPatrolling", isPatrolling);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
