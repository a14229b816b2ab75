#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "game/core/SceneLoadSetting.h"

namespace velmo {

// Starts the dive sequence with an NPC of the scene and the scene the dive leads to.
class StartOrrindive : public Command {
public:
    Ref<GameObject> targetNPC;
    SceneLoadSetting targetScene;
    bool isZizoTitan = false;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("targetNPC", targetNPC);
        v("targetScene", targetScene);
        v("isZizoTitan", isZizoTitan);
    }
    std::string GetSummary() const override { return targetNPC ? targetNPC->name : std::string(); }

protected:
    void OnEnter() override;
};

} // namespace velmo
