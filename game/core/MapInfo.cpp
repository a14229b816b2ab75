#include "game/core/MapInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/SceneFlowHooks.h"
#include "game/core/SceneLoad.h"
#include "game/core/TonvekLoaderState.h"

namespace velmo {

MapInfo* MapInfo::OfActiveScene() {
    Scene* s = Engine::Get().Scenes().GetActiveScene();
    if (!s) return nullptr;
    for (GameObject* root : s->RootObjects())
        if (MapInfo* m = root->GetComponentInChildren<MapInfo>(true)) return m;
    return nullptr;
}

void MapInfo::Awake() {
    StartRoutine(SetupMap());
}

void MapInfo::UpdateCameraBound() {
    if (VelmoMainCamera* cam = VelmoMainCamera::Instance()) {
        cam->minX = cameraBoundLeft;
        cam->maxX = cameraBoundRight;
    }
    SceneFlowHooks::Call(SceneFlowHooks::Get().rebuildWeather);
}

Routine MapInfo::SetupMap() {
    auto& hooks = SceneFlowHooks::Get();
    if (room.IsSet())
        if (auto map = MapNodeCanvas::GetMainMap())
            if (RoomNode* node = map->GetRoom(room))
                SceneFlowHooks::Call(hooks.setNavigatorCurrentRoom, *node);
    SceneFlowHooks::SetPlayerVisible(showZuzu);
    const int weather = SceneFlowHooks::WeatherLevel();
    if (weather >= 1)
        for (auto& r : deactivatedObjectsWhenNotSunny)
            if (GameObject* go = r.Get()) go->SetActive(false);
    UpdateCameraBound();
    if (VelmoMainCamera* cam = VelmoMainCamera::Instance()) {
        Vec3 p = cam->transform().Position();
        cam->transform().SetPosition({p.x, cameraStartingY, p.z});
    }

    // The room's sound waits for the end of the scene change that brought the player here.
    while (!SceneLoad::Instance() || SceneLoad::Instance()->IsLoading())
        co_await NextFrame();

    if (weather == 1 || weather == 2) {
        SceneFlowHooks::Call(hooks.playRainAmbience, 1.0f);
        SceneFlowHooks::Call(hooks.stopBgm);
        co_return;
    }
    if (CAN_CHANGE_BGM) {
        if (BGMEvent.IsNull()) {
            SceneFlowHooks::Call(hooks.stopBgm);
        } else {
            SceneFlowHooks::Call(hooks.playBgm, BGMEvent, ambienceVolume);
            if (!bgmParameterName.empty())
                SceneFlowHooks::Call(hooks.setBgmParameter, bgmParameterName, bgmParameterValue);
        }
    }
    if (CAN_CHANGE_AMBIENCE) {
        while (!TonvekLoaderState::TonvekLoaded)
            co_await NextFrame();
        if (AmbienceEvent.IsNull())
            SceneFlowHooks::Call(SceneFlowHooks::Get().stopAmbience);
        else
            SceneFlowHooks::Call(SceneFlowHooks::Get().playAmbience, AmbienceEvent, ambienceVolume);
    }
}

} // namespace velmo
