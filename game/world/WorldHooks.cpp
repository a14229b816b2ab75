#include "game/world/WorldHooks.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/world/InteractableObject.h"

namespace velmo {

WorldHooks& WorldHooks::Get() {
    static WorldHooks hooks;
    return hooks;
}

void WorldHooks::Reset() {
    Get() = WorldHooks{};
}

void WorldHooks::MoveSceneUsingGate(const GateTravelRequest& request) {
    if (auto& f = Get().moveSceneUsingGate) return f(request);
    Log::Info("Gate travel to gate {} in room '{}' (facing {}): no scene pipeline, staying here",
              request.moveToGate.gateCounterId, request.targetRoom, request.isDirectLeft ? "left" : "right");
}

void WorldHooks::OpenInteractionMenu(InteractableObject& obj,
                                     const std::vector<InteractionOptionType>& options, bool enableCancel,
                                     Vec3 position) {
    if (auto& f = Get().openInteractionMenu) return f(obj, options, enableCancel, position);
    Log::Info("Option wheel for '{}' ({} options): no wheel yet", obj.gameObject()->name, options.size());
}

bool WorldHooks::DebugPanelActive() {
    auto& f = Get().debugPanelActive;
    return f && f();
}

int WorldHooks::WeatherLevel() {
    auto& f = Get().weatherLevel;
    return f ? f() : 0;
}

bool WorldHooks::WeatherShown() {
    auto& f = Get().weatherShown;
    return f && f();
}

bool WorldHooks::DialogAnchorPoint(InteractableObject& obj, bool worldPos, Vec3& out) {
    auto& f = Get().dialogAnchorPoint;
    return f && f(obj, worldPos, out);
}

void WorldHooks::PlayFootstep(const FootstepSound& step) {
    if (auto& f = Get().playFootstep) return f(step);
    AudioSystem* audio = AudioSystem::Current();
    // Steps taken while the banks are still loading go unheard rather than unknown.
    if (!audio || !audio->AllBanksLoaded()) return;
    AudioEventInstance instance = audio->CreateInstance(Get().footstepEvent);
    instance.SetParameter("Surface", step.surface);
    instance.SetParameter("OnRun", step.onRun);
    instance.Start();
    instance.Set3DPosition(step.position);
    instance.Release();
}

void WorldHooks::PlayOneShot(const std::string& path) {
    if (auto& f = Get().playOneShot) return f(path);
    AudioSystem* audio = AudioSystem::Current();
    if (!audio || !audio->AllBanksLoaded() || path.empty()) return;
    AudioEventInstance instance = audio->CreateInstance(path);
    instance.Start();
    instance.Release();
}

} // namespace velmo
