#include "engine/platform/PlatformGameServices.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace velmo {

PlatformGameServices* PlatformGameServices::Current() {
    Engine* e = Engine::TryGet();
    return e ? e->GetModule<PlatformGameServices>() : nullptr;
}

const char* PlatformGameServices::StatusName(AuthStatus status) {
    switch (status) {
    case AuthStatus::NotAuthenticated:
        return "NotAuthenticated";
    case AuthStatus::Authenticating:
        return "Authenticating";
    case AuthStatus::Authenticated:
        return "Authenticated";
    }
    return "NotAuthenticated";
}

PlatformGameServices::ListenerId
PlatformGameServices::AddStatusListener(std::function<void(const AuthChange&)> listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void PlatformGameServices::RemoveStatusListener(ListenerId id) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l.first == id; }),
        listeners_.end());
}

void PlatformGameServices::PostStatus(AuthChange change) {
    Post([this, change = std::move(change)] {
        // A copy: a listener may stop listening (or another start) while it hears the change.
        auto listeners = listeners_;
        for (auto& [id, fn] : listeners) {
            const bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                                    [id = id](const auto& l) { return l.first == id; });
            if (stillListening && fn) fn(change);
        }
    });
}

void PlatformGameServices::PumpEvents() {
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& fn : due)
        if (fn) fn();
}

} // namespace velmo
