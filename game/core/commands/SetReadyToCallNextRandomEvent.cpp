#include "game/core/commands/SetReadyToCallNextRandomEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/GameContext.h"
#include "game/core/services/RandomEventService.h"

#include <sstream>

namespace velmo {

std::string SetReadyToCallNextRandomEvent::GetSummary() const {
    if (!overrideWaitTimer) return {};
    std::ostringstream s;
    s << "Min:" << minWaitTimer << " Max:" << maxWaitTimer;
    return s.str();
}

void SetReadyToCallNextRandomEvent::OnEnter() {
    auto* events = Service<RandomEventService>(CommandCaller(*this));
    GameObject* runner = randomEventManager.Get() ? randomEventManager.Get() : gameObject();
    auto own = runner && events ? events->Range(*runner) : std::nullopt;
    if (!own) {
        Log::Error("{}: no random-event runner on '{}'", Where(), runner ? runner->name : std::string("?"));
    } else {
        auto [lo, hi] = overrideWaitTimer ? std::make_pair(minWaitTimer, maxWaitTimer) : *own;
        events->SetWait(*runner, Random::Range(lo, hi));
    }
    Continue();
}

} // namespace velmo
