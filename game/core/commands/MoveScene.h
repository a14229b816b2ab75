#pragma once
#include "engine/flow/Command.h"
#include "game/core/SceneLoadSetting.h"

namespace velmo {

// Hands its request to the scene loader and goes on at once; the change then runs on its own.
class MoveScene : public Command {
public:
    SceneLoadSetting sceneLoadSetting;
    bool autoSave = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("sceneLoadSetting", sceneLoadSetting);
        v("autoSave", autoSave);
    }
    std::string GetSummary() const override { return sceneLoadSetting.sceneName; }

protected:
    void OnEnter() override;
};

} // namespace velmo
