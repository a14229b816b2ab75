#include "game/core/MapInfo.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameContext.h"
#include "game/core/MapNodeCanvas.h"
#include "game/core/SceneLoad.h"
#include "game/core/TonvekLoaderState.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CompanionService.h"
#include "game/core/services/PlayerService.h"
#include "game/core/services/WeatherService.h"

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

namespace {
constexpr const char* CALLER = "'MapInfo'";
}

void MapInfo::UpdateCameraBound() {
    if (auto* cam = Service<CameraService>(CALLER)) cam->SetBounds(cameraBoundLeft, cameraBoundRight);
    if (auto* weather = Service<WeatherService>(CALLER)) weather->Rebuild();
}

Routine MapInfo::SetupMap() {
    if (room.IsSet())
        if (auto map = MapNodeCanvas::GetMainMap())
            if (RoomNode* node = map->GetRoom(room))
                if (auto* companions = Service<CompanionService>(CALLER))
                    companions->SetNavigatorCurrentRoom(*node);
    if (auto* player = Service<PlayerService>(CALLER)) player->SetVisible(showZuzu);
    auto* weatherService = Service<WeatherService>(CALLER);
    const int weather = weatherService ? weatherService->Level() : 0;
    if (weather >= 1)
        for (auto& r : deactivatedObjectsWhenNotSunny)
            if (GameObject* go = r.Get()) go->SetActive(false);
    UpdateCameraBound();
    if (auto* cam = Service<CameraService>(CALLER)) {
        Vec3 p = cam->Position();
        cam->SetPosition({p.x, cameraStartingY, p.z});
    }

    // The room's sound waits for the end of the scene change that brought the player here.
    while (!SceneLoad::Instance() || SceneLoad::Instance()->IsLoading())
        co_await NextFrame();

    // Asked again: the frames waited may have brought or taken the managers.
    auto* audio = Service<AudioService>(CALLER);
    if (weather == 1 || weather == 2) {
        if (auto* w = Service<WeatherService>(CALLER)) w->PlayRainAmbience(1.0f);
        if (audio) audio->StopBGM();
        co_return;
    }
    if (CanChangeBgm()) {
        if (!audio) {
        } else if (BGMEvent.IsNull()) {
            audio->StopBGM();
        } else {
            audio->PlayBGM(BGMEvent, ambienceVolume);
            if (!bgmParameterName.empty()) audio->ChangeBGMParameter(bgmParameterName, bgmParameterValue);
        }
    }
    if (CanChangeAmbience()) {
        while (!TonvekLoaderState::Loaded())
            co_await NextFrame();
        audio = Service<AudioService>(CALLER);
        if (!audio) {
        } else if (AmbienceEvent.IsNull())
            audio->StopAmbience();
        else
            audio->PlayAmbience(AmbienceEvent, ambienceVolume);
    }
}

} // namespace velmo
