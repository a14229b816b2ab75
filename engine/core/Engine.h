#pragma once
#include "engine/core/EngineModule.h"
#include "engine/core/FrameTarget.h"
#include "engine/core/HoledList.h"
#include "engine/core/Ref.h"

#include <cassert>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmo {

class Component;
class GameObject;
class Resources;
class RoutineScheduler;
class SceneManager;
class TypeRegistry;

struct EngineConfig {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    std::filesystem::path cacheDir;
    int referenceWidth = 640;
    int referenceHeight = 360;
    bool headless = true;
    std::string appVersion = "0.0.0"; // the application's version, stamped into saves
};

// Owns the services and runs the frame. One engine exists at a time (Engine::Get()).
//
// Frame order (Step):
//   1. modules: PumpEvents, then UpdateInput
//   2. Start of components enabled before this frame
//   3. fixed steps while the scaled-time accumulator allows: FixedUpdate, then modules' FixedStep
//   4. Update
//   5. routines waiting a frame, seconds or a predicate
//   6. modules: AfterRoutines (tweens)
//   7. LateUpdate
//   8. modules: Render into the frame (the renderer clears it; without one it stays as it was; an engine
//      given no frame skips this phase)
//   9. end-of-frame routines
//  10. queued destroys
//  11. one step of the scene operations (async loads and unloads, their completions)
//  12. modules: EndFrame
// Components enabled during a frame first start and update in the next one; lists are never changed
// while they are iterated (removals leave holes that are closed between phases).
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* TryGet();

    const EngineConfig& Config() const { return config_; }
    TypeRegistry& Types() { return *types_; }
    Resources& GetResources() { return *resources_; }
    SceneManager& Scenes() { return *scenes_; }
    RoutineScheduler& Routines() { return *routines_; }
    // The frame the modules draw into; AddEngineModules sets it (a FrameBuffer of the reference size).
    FrameTarget& Frame() {
        assert(frame_ && "no frame: the engine modules are not set up");
        return *frame_;
    }
    void SetFrame(std::unique_ptr<FrameTarget> frame);

    EngineModule* AddModule(std::unique_ptr<EngineModule> module);
    template <class M> M* GetModule() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<M*>(m.get())) return t;
        return nullptr;
    }

    // Runs one frame with this real (unscaled) frame time.
    void Step(float unscaledDelta);

    // Queued to the end of the frame; references stay valid until then.
    void Destroy(GameObject* go);
    void Destroy(Component* component);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Content broken beyond what the game can run on (logged as an error); the application ends with the
    // first such message. A scene that cannot be loaded while the game runs, and a resource file that is
    // there but cannot be read, report themselves here.
    void ReportFatal(const std::string& message);
    const std::string& FatalError() const { return fatal_; }

    size_t LiveComponentCount() const { return live_.Count(); }

private:
    friend class Component;
    void AddLive(Component* c);
    void RemoveLive(Component* c);
    void CompactLive();
    void RunStarts();
    void ProcessDestroys();

    EngineConfig config_;
    std::unique_ptr<TypeRegistry> types_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<FrameTarget> frame_;
    std::vector<std::unique_ptr<EngineModule>> modules_;

    HoledList<Component> live_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    std::string fatal_;
};

} // namespace velmo
