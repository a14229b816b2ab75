#pragma once
#include "engine/core/EngineModule.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velmo {

// The platform's game services as the game uses them: availability, sign-in with a status event, progress
// reports by platform id, the achievements view. Every answer (a status change, a report's result, the view
// closing) arrives on a later frame, on the main thread, at the start of that frame.
class PlatformGameServices : public EngineModule {
public:
    enum class AuthStatus { NotAuthenticated, Authenticating, Authenticated };
    struct AuthChange {
        AuthStatus status = AuthStatus::NotAuthenticated;
        std::string error; // empty unless the sign-in failed
        std::string localPlayer;
    };
    struct Result {
        bool ok = false;
        std::string error;
    };
    using ListenerId = uint64_t;

    // The engine's game services; null when it has none.
    static PlatformGameServices* Current();
    static const char* StatusName(AuthStatus status);

    virtual bool IsAvailable() const = 0;
    virtual bool IsSignedIn() const = 0;
    // Asks to sign in: silently at start, or showing the platform's sign-in when the player asked. The
    // outcome comes as a status change.
    virtual void SignIn(bool interactive) = 0;
    // Reports an achievement's progress in percent (100 earns it).
    virtual void ReportProgress(const std::string& id, double percent,
                                std::function<void(const Result&)> done) = 0;
    // Shows the achievements view; `closed` runs once the player closes it.
    virtual void ShowAchievementsView(std::function<void()> closed) = 0;

    ListenerId AddStatusListener(std::function<void(const AuthChange&)> listener);
    void RemoveStatusListener(ListenerId id);

    // Delivers what was posted before this frame; what a delivery posts waits for the next frame.
    void PumpEvents() override;

protected:
    void Post(std::function<void()> fn) { pending_.push_back(std::move(fn)); }
    // To every listener still listening when it is delivered.
    void PostStatus(AuthChange change);

private:
    std::vector<std::function<void()>> pending_;
    std::vector<std::pair<ListenerId, std::function<void(const AuthChange&)>>> listeners_;
    ListenerId nextId_ = 1;
};

} // namespace velmo
