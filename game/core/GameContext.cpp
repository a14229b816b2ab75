#include "game/core/GameContext.h"

#include "engine/core/Log.h"
#include "engine/flow/Block.h"
#include "engine/flow/Command.h"
#include "engine/flow/Flowchart.h"

#include <cassert>

namespace velmo {

namespace {
GameContext* current = nullptr;

template <class... S>
void CollectMissing(const GameContext& c, ServiceTypes<S...>, std::vector<std::string>& out) {
    ((c.Find<S>() ? void() : void(out.emplace_back(S::SERVICE_NAME))), ...);
}
} // namespace

GameContext::GameContext(Engine& engine) : engine_(engine) {
    assert(!current && "one game context at a time");
    current = this;
}

GameContext::~GameContext() {
    // Owned adapters may still unregister while they go.
    fallbacks_.clear();
    implementers_.clear();
    owned_.clear();
    states_.clear();
    if (current == this) current = nullptr;
}

GameContext* GameContext::Current() {
    return current;
}

void GameContext::ReportMissing(std::string_view service, std::string_view caller, bool fellBack) {
    // Asked every frame by some callers: the key is built in a kept buffer, so a repeat costs no allocation.
    reportKey_.assign(service).append(1, '\n').append(caller);
    if (reported_.count(reportKey_)) return;
    reported_.insert(reportKey_);
    // A fallback does what the game does without the subsystem: worth knowing, not a fault.
    if (fellBack)
        Log::Info("no {} service: {} uses the fallback", service, caller);
    else
        Log::Warning("no {} service: {} ignored", service, caller);
}

std::string CommandCaller(const Command& command) {
    std::string s = "'" + command.TypeName() + "'";
    if (const Block* b = command.ParentBlock()) s += " in block '" + b->Name() + "'";
    if (const Flowchart* f = command.GetFlowchart()) s += " of flowchart '" + f->GetName() + "'";
    return s;
}

} // namespace velmo
