#include "engine/core/Engine.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cassert>

namespace velmo {

namespace {
Engine* instance = nullptr;
constexpr int MAX_FIXED_STEPS_PER_FRAME = 20;
constexpr int MAX_DESTROY_ROUNDS = 16;
} // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    assert(!instance && "one engine at a time");
    instance = this;
    Time::Reset();
    types_ = std::make_unique<TypeRegistry>();
    resources_ = std::make_unique<Resources>(config_.contentDir / "Resources", *types_);
    routines_ = std::make_unique<RoutineScheduler>();
    scenes_ = std::make_unique<SceneManager>(config_.contentDir / "Scenes", *types_, *resources_);
}

Engine::~Engine() {
    // Objects first (their OnDisable/OnDestroy may still use the modules), then the services.
    scenes_->UnloadAll();
    modules_.clear();
    scenes_.reset();
    routines_.reset();
    resources_.reset();
    live_.Clear();
    instance = nullptr;
}

Engine& Engine::Get() {
    assert(instance);
    return *instance;
}

Engine* Engine::TryGet() {
    return instance;
}

void Engine::SetFrame(std::unique_ptr<FrameTarget> frame) {
    frame_ = std::move(frame);
}

EngineModule* Engine::AddModule(std::unique_ptr<EngineModule> module) {
    modules_.push_back(std::move(module));
    return modules_.back().get();
}

void Engine::ReportFatal(const std::string& message) {
    Log::Error("{}", message);
    // The first error stays; a later one that holds it says where it came from (the scene field that
    // named a broken resource) and replaces it.
    if (fatal_.empty() || message.find(fatal_) != std::string::npos) fatal_ = message;
}

void Engine::AddLive(Component* c) {
    c->updateFromFrame_ = Time::frameCount + 1;
    c->liveIndex_ = live_.Add(c);
}

void Engine::RemoveLive(Component* c) {
    if (c->liveIndex_ < 0) return;
    live_.RemoveAt(c->liveIndex_);
    c->liveIndex_ = -1;
}

void Engine::CompactLive() {
    live_.Compact([](Component* c, int32_t slot) { c->liveIndex_ = slot; });
}

void Engine::RunStarts() {
    const int64_t frame = Time::frameCount;
    for (size_t i = 0, n = live_.Size(); i < n; ++i) {
        Component* c = live_[i];
        if (!c || c->started_ || c->updateFromFrame_ > frame) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::Step(float unscaledDelta) {
    ++Time::frameCount;
    const int64_t frame = Time::frameCount;
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, Time::maximumDeltaTime);
    const float timeScale = std::max(0.0f, Time::timeScale);
    Time::unscaledDeltaTime = unscaledDelta;
    Time::deltaTime = unscaledDelta * timeScale;
    Time::unscaledTime += unscaledDelta;
    Time::time += Time::deltaTime;

    for (auto& m : modules_)
        m->PumpEvents();
    for (auto& m : modules_)
        m->UpdateInput();

    RunStarts();
    CompactLive();

    fixedAccumulator_ += Time::deltaTime;
    int steps = 0;
    while (Time::fixedDeltaTime > 0 && fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime &&
           steps < MAX_FIXED_STEPS_PER_FRAME) {
        Time::inFixedStep = true;
        for (size_t i = 0, n = live_.Size(); i < n; ++i)
            if (Component* c = live_[i]; c && c->started_ && c->updateFromFrame_ <= frame) c->FixedUpdate();
        for (auto& m : modules_)
            m->FixedStep(Time::fixedDeltaTime);
        Time::inFixedStep = false;
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        CompactLive();
    }
    if (steps == MAX_FIXED_STEPS_PER_FRAME) fixedAccumulator_ = 0; // never spiral

    for (size_t i = 0, n = live_.Size(); i < n; ++i)
        if (Component* c = live_[i]; c && c->started_ && c->updateFromFrame_ <= frame) c->Update();
    CompactLive();

    routines_->ResumeFramePhase(Time::deltaTime, Time::unscaledDeltaTime);
    for (auto& m : modules_)
        m->AfterRoutines(Time::deltaTime, Time::unscaledDeltaTime);
    CompactLive();

    for (size_t i = 0, n = live_.Size(); i < n; ++i)
        if (Component* c = live_[i]; c && c->started_ && c->updateFromFrame_ <= frame) c->LateUpdate();
    CompactLive();

    if (frame_)
        for (auto& m : modules_)
            m->Render(*frame_);

    routines_->ResumeEndOfFramePhase();
    ProcessDestroys();
    scenes_->ProcessOperations();
    for (auto& m : modules_)
        m->EndFrame();
    CompactLive();
}

void Engine::Destroy(GameObject* go) {
    if (!go || go->IsDestroyPending()) return;
    go->MarkPendingRecursive();
    destroyObjects_.emplace_back(go);
}

void Engine::Destroy(Component* component) {
    if (!component || component->IsDestroyPending()) return;
    component->MarkDestroyPending();
    destroyComponents_.emplace_back(component);
}

void Engine::ProcessDestroys() {
    // OnDestroy may queue more; those go in the same phase, in rounds.
    for (int round = 0;
         round < MAX_DESTROY_ROUNDS && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || c->destroyed_) continue;
            if (c->enableCalled_) c->RunDisable();
            routines_->StopAllOwnedBy(c);
            c->destroyed_ = true;
            if (c->awoken_) c->OnDestroy();
            if (GameObject* owner = c->owner_) {
                auto& list = owner->components_;
                auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
                if (it != list.end()) {
                    std::unique_ptr<Component> owned = std::move(*it);
                    list.erase(it);
                }
            }
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            GameObject* go = ref.Get();
            if (!go) continue;
            go->TearDown();
            auto owned = go->DetachFromOwner();
        }
    }
}

} // namespace velmo
