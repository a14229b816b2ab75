#pragma once
// The platform's game services as a test scripts them: availability, whether a sign-in succeeds, which
// reports fail. Like the real ones, every answer arrives on a later frame.
#include "engine/platform/PlatformGameServices.h"

#include <set>
#include <string>
#include <vector>

namespace velmo::test {

struct ScriptedGameServices : PlatformGameServices {
    bool available = true;
    bool signedIn = false;
    std::string signInError; // a sign-in fails with this text when set
    std::set<std::string> failingIds;
    std::vector<std::string> reported;
    std::vector<bool> signIns; // interactive or not, per request
    int viewsShown = 0;

    const char* Name() const override { return "ScriptedGameServices"; }
    bool IsAvailable() const override { return available; }
    bool IsSignedIn() const override { return signedIn; }
    void SignIn(bool interactive) override {
        signIns.push_back(interactive);
        if (signInError.empty())
            ChangeStatus({AuthStatus::Authenticated, "", "Tester"});
        else
            PostStatus({AuthStatus::NotAuthenticated, signInError, ""});
    }
    void ReportProgress(const std::string& id, double, std::function<void(const Result&)> done) override {
        reported.push_back(id);
        const bool fails = failingIds.count(id) > 0;
        Post([done, fails] {
            if (done) done(Result{!fails, fails ? "scripted failure" : ""});
        });
    }
    void ShowAchievementsView(std::function<void()> closed) override {
        ++viewsShown;
        Post(std::move(closed));
    }
    // As the platform may on its own (the player signs in or out elsewhere).
    void ChangeStatus(AuthChange change) {
        Post([this, in = change.status == AuthStatus::Authenticated] { signedIn = in; });
        PostStatus(std::move(change));
    }
};

} // namespace velmo::test
