#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

#include <vector>

namespace velmo {

// Gives an NPC new patrol points (relative ones from where it stands now).
class SetNPCPatrolPosition : public Command {
public:
    Ref<GameObject> npc;
    std::vector<float> patrolingPosition;
    bool positionIsRelative = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("npc", npc);
        v("patrolingPosition", patrolingPosition);
        v("positionIsRelative", positionIsRelative);
    }
    std::string GetSummary() const override;

protected:
    void OnEnter() override;
};

} // namespace velmo
