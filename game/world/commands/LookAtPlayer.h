#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace velmo {

// Turns an NPC to the player.
class LookAtPlayer : public Command {
public:
    Ref<GameObject> npc;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("npc", npc);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
