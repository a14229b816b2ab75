#pragma once
// A scene change that holds the screen covered: a loader whose pipeline waits a minute before it leaves
// the room. While it exists the game counts as loading a scene; End() (or the next frame after it) ends it.
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/SceneLoad.h"

namespace velmo::test {

struct HeldSceneChange {
    Ref<GameObject> object;
    HeldSceneChange() {
        GameObject* go = Engine::Get().Scenes().CreateGameObject("HeldSceneLoad");
        object = go;
        go->AddComponent<SceneLoad>();
        SceneLoadSetting s;
        s.sceneName = "Nowhere";
        s.fadeType = SceneLoadFadeType::None;
        s.waitTimer = 60;
        SceneLoad::MoveScene(s, false);
    }
    ~HeldSceneChange() { End(); }
    void End() {
        if (GameObject* go = object.Get()) Engine::Get().Destroy(go);
        object.Reset();
    }
};

} // namespace velmo::test
