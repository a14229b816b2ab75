#include "game/core/SceneFlowHooks.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GlobalFlowchart.h"

namespace velmo {

SceneFlowHooks& SceneFlowHooks::Get() {
    static SceneFlowHooks hooks;
    return hooks;
}

void SceneFlowHooks::Reset() {
    Get() = {};
}

GameObject* SceneFlowHooks::Player() {
    if (auto& f = Get().player) return f();
    Engine* e = Engine::TryGet();
    return e ? e->Scenes().FindWithTag("Player") : nullptr;
}

bool SceneFlowHooks::PlayerFacingLeft() {
    if (auto& f = Get().playerFacingLeft) return f();
    GameObject* p = Player();
    SpriteRenderer* sr = p ? p->GetComponentInChildren<SpriteRenderer>() : nullptr;
    return sr && sr->flipX;
}

void SceneFlowHooks::SetPlayerFacingLeft(bool left) {
    if (auto& f = Get().setPlayerFacingLeft) return f(left);
    if (GameObject* p = Player())
        for (SpriteRenderer* sr : p->GetComponentsInChildren<SpriteRenderer>(true))
            sr->flipX = left;
}

void SceneFlowHooks::SetPlayerVisible(bool visible) {
    if (auto& f = Get().setPlayerVisible) return f(visible);
    if (GameObject* p = Player())
        for (SpriteRenderer* sr : p->GetComponentsInChildren<SpriteRenderer>(true))
            sr->SetEnabled(visible);
}

bool SceneFlowHooks::PlayerControllable() {
    auto& f = Get().playerControllable;
    return f ? f() : true;
}

void SceneFlowHooks::PlayOneShot(const std::string& path) {
    if (path.empty()) return;
    if (auto& f = Get().playOneShot) return f(path);
    if (AudioSystem* audio = AudioSystem::Current()) {
        AudioEventInstance i = audio->CreateInstance(path);
        i.Start();
        i.Release();
    }
}

int SceneFlowHooks::WeatherLevel() {
    if (auto& f = Get().weatherLevel) return f();
    GlobalFlowchart* g = GlobalFlowchart::Existing();
    return g && g->GetVariable("general_weatherLevel") ? g->GetIntegerVariable("general_weatherLevel") : 0;
}

bool SceneFlowHooks::OnlineTextUpdateRunning() {
    auto& f = Get().onlineTextUpdateRunning;
    return f && f();
}

} // namespace velmo
