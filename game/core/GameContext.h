#pragma once
#include "engine/core/EngineModule.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace velmo {

class Command;
class Engine;

// One address per type, the key of its service or state. Not its type_info: two files' helper structs of one
// name in unnamed namespaces are two types, yet some compilers give them equal type_info.
template <class T> const void* TypeKey() {
    static const char key = 0;
    return &key;
}

// A list of service types (the game's full list is GameServices).
template <class... S> struct ServiceTypes {};

// One run of the game: the state of its managers and the services through which its subsystems meet.
// SetUpGame adds it to the engine as a module, so it dies with the engine and a new engine (a test, a
// restart) starts from fresh state without any list of resets.
//
// A service is a small interface declared in the layer that calls it (game/core/services/ for the core)
// and implemented by the subsystem that owns the behaviour, which registers while it exists. Each service
// names itself with `static constexpr const char* SERVICE_NAME`.
class GameContext : public EngineModule {
public:
    explicit GameContext(Engine& engine);
    ~GameContext() override;
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;
    const char* Name() const override { return "GameContext"; }

    // The context of the running game; null when no game was set up (engine-only runs).
    static GameContext* Current();
    Engine& GetEngine() { return engine_; }

    // The newest registered implementer answers; when it leaves, the one before it answers again.
    template <class S> void Register(S& impl) { implementers_[TypeKey<S>()].push_back(&impl); }
    template <class S> void Unregister(S& impl) {
        auto it = implementers_.find(TypeKey<S>());
        if (it == implementers_.end()) return;
        auto& list = it->second;
        for (size_t i = list.size(); i-- > 0;)
            if (list[i] == static_cast<void*>(&impl)) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
    }
    // The implementer, or null without a word (for code that only asks whether it is there).
    template <class S> S* Find() const {
        auto it = implementers_.find(TypeKey<S>());
        return it == implementers_.end() || it->second.empty() ? nullptr : static_cast<S*>(it->second.back());
    }
    // The implementer. Without one, logs once for this caller and answers with the service's fallback
    // (what the game does without that subsystem), or null when there is none: "no <service> service:
    // <caller> ignored".
    template <class S> S* Get(std::string_view caller) {
        if (S* s = Find<S>()) return s;
        S* fallback = Fallback<S>();
        ReportMissing(S::SERVICE_NAME, caller, fallback != nullptr);
        return fallback;
    }
    // An implementer that is no scene object (an adapter over a static manager), owned and registered for
    // the whole run.
    template <class S, class Impl> Impl& Provide(std::unique_ptr<Impl> impl) {
        Impl& ref = *impl;
        Register<S>(ref);
        owned_.emplace_back(std::move(impl));
        return ref;
    }

    // What answers for a service while nothing implements it; owned for the whole run. A fallback is no
    // implementer: the service still counts as unimplemented.
    template <class S, class Impl> Impl& ProvideFallback(std::unique_ptr<Impl> impl) {
        Impl& ref = *impl;
        fallbacks_[TypeKey<S>()] = static_cast<S*>(&ref);
        owned_.emplace_back(std::move(impl));
        return ref;
    }
    template <class S> S* Fallback() const {
        auto it = fallbacks_.find(TypeKey<S>());
        return it == fallbacks_.end() ? nullptr : static_cast<S*>(it->second);
    }

    // A manager's state for this run, made on first use and destroyed with the context.
    template <class T> T& State() {
        auto it = states_.find(TypeKey<T>());
        if (it == states_.end()) it = states_.emplace(TypeKey<T>(), std::make_shared<T>()).first;
        return *static_cast<T*>(it->second.get());
    }

    // The names of these services that nothing implements right now (a fallback does not count), sorted.
    template <class... S> std::vector<std::string> Unimplemented(ServiceTypes<S...>) const {
        std::vector<std::string> out;
        ((Find<S>() ? void() : void(out.emplace_back(S::SERVICE_NAME))), ...);
        std::sort(out.begin(), out.end());
        return out;
    }

    void ReportMissing(std::string_view service, std::string_view caller, bool fellBack);

private:
    Engine& engine_;
    std::unordered_map<const void*, std::vector<void*>> implementers_;
    std::unordered_map<const void*, void*> fallbacks_;
    std::unordered_map<const void*, std::shared_ptr<void>> states_;
    std::vector<std::shared_ptr<void>> owned_;
    // "service\ncaller" of every missing call already logged.
    std::unordered_set<std::string> reported_;
    std::string reportKey_;
};

// The service of the running game, logged by name for the caller when nobody implements it.
template <class S> S* Service(std::string_view caller) {
    GameContext* c = GameContext::Current();
    if (!c) return nullptr;
    return c->Get<S>(caller);
}

// An implementer joins the running game's services while it exists (nothing without a game set up).
template <class S> void RegisterService(S& impl) {
    if (GameContext* c = GameContext::Current()) c->Register<S>(impl);
}
template <class S> void UnregisterService(S& impl) {
    if (GameContext* c = GameContext::Current()) c->Unregister<S>(impl);
}

// The implementer when there is one, without a word: for questions whose answer without the subsystem
// is simply "no" (is a menu open, is the debug panel shown).
template <class S> S* FindService() {
    GameContext* c = GameContext::Current();
    return c ? c->Find<S>() : nullptr;
}

// The state of a manager in the running game. Code run with no game set up (pure rule tests, tools) gets
// one process-wide copy instead.
template <class T> T& GameState() {
    if (GameContext* c = GameContext::Current()) return c->State<T>();
    static T detached;
    return detached;
}

// "'SpawnFollower' in block 'Start' of flowchart 'Lane'": how a command names itself as a caller.
std::string CommandCaller(const Command& command);

} // namespace velmo
