#include "game/core/TimeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {
Ref<TimeManager> instance;

float Sane(float v) {
    return std::isfinite(v) ? std::max(0.0f, v) : 1.0f;
}
} // namespace

TimeManager* TimeManager::Existing() {
    return instance.Get();
}

TimeManager& TimeManager::Instance() {
    if (!instance.IsValid()) {
        auto& scenes = Engine::Get().Scenes();
        GameObject* go = scenes.CreateGameObject("TimeManager");
        scenes.DontDestroyOnLoad(go);
        instance = go->AddComponent<TimeManager>();
    }
    return *instance.Get();
}

void TimeManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void TimeManager::SetMainTimeScaleMultiplier(float value) {
    mainTimeScaleMultiplier = Sane(value);
    UpdateTimeScale();
}

void TimeManager::SetSecondaryTimeScaleMultiplier(float value) {
    secondaryTimeScaleMultiplier = Sane(value);
    UpdateTimeScale();
}

void TimeManager::UpdateTimeScale() {
    Time::timeScale = mainTimeScaleMultiplier * secondaryTimeScaleMultiplier;
}

void TimeManager::Reset() {
    mainTimeScaleMultiplier = secondaryTimeScaleMultiplier = 1;
    UpdateTimeScale();
}

} // namespace velmo
