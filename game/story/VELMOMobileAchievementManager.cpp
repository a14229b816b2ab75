/*
 * Connects the game to the platform's sign-in and achievement services. The first instance
 * registers itself, listens for sign-in changes while enabled and asks for a sign-in at start; a
 * successful one triggers the stored achievements again. The services pointer is looked up on each
 * use and may be null, in which case the calls do nothing or report false.
 */
#include "game/story/VELMOMobileAchievementManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/story/AchievementManager.h"

namespace velmo {

// The flag is set before the destroy request, so if OnEnable or Start still run on the copy they
// do nothing, and its OnDestroy leaves the first instance registered.
void VELMOMobileAchievementManager::Awake() {
    if (instance_.Get() && instance_.Get() != this) {
        duplicate_ = true;
        Engine::Get().Destroy(gameObject());
        return;
    }
    instance_ = Ref<VELMOMobileAchievementManager>(this);
    Engine::Get().Scenes().DontDestroyOnLoad(gameObject()->Root());
}

void VELMOMobileAchievementManager::OnDestroy() {
    if (!duplicate_ && instance_.Get() == this) instance_ = {};
}

void VELMOMobileAchievementManager::OnEnable() {
    // A listener already in place is kept, so enabling twice does not register two.
    if (duplicate_ || listeningTo_) return;
    if (PlatformGameServices* services = PlatformGameServices::Current()) {
        // The callback holds a Ref and tests it, not a raw this, so a change arriving after the
        // component is gone is ignored.
        Ref<VELMOMobileAchievementManager> self(this);
        listener_ = services->AddStatusListener([self](const PlatformGameServices::AuthChange& change) {
            if (VELMOMobileAchievementManager* m = self.Get()) m->OnAuthChange(change);
        });
        listeningTo_ = services;
    }
}

void VELMOMobileAchievementManager::OnDisable() {
    // The services module outlives every scene object; it is gone only with the engine.
    if (listeningTo_ && PlatformGameServices::Current() == listeningTo_)
        listeningTo_->RemoveStatusListener(listener_);
    listeningTo_ = nullptr;
    listener_ = 0;
}

void VELMOMobileAchievementManager::Start() {
    if (duplicate_) return;
    PlatformGameServices* services = PlatformGameServices::Current();
    // Passes false for the silent attempt; OpenAchievement passes true because there the player
    // asked.
    if (services && services->IsAvailable() && !services->IsSignedIn()) services->SignIn(false);
}

bool VELMOMobileAchievementManager::IsLoggedIn() const {
    PlatformGameServices* services = PlatformGameServices::Current();
    return services && services->IsSignedIn();
}

bool VELMOMobileAchievementManager::IsAvailable() const {
    PlatformGameServices* services = PlatformGameServices::Current();
    return services && services->IsAvailable();
}

// An error ends the handling before the status is looked at. Any status but Authenticated is only
// logged.
void VELMOMobileAchievementManager::OnAuthChange(const PlatformGameServices::AuthChange& change) {
    if (!change.error.empty()) {
        Log::Error("Failed login with error : {}", change.error);
        return;
    }
    Log::Info("Received auth status change event");
    Log::Info("Auth status: {}", PlatformGameServices::StatusName(change.status));
    if (change.status != PlatformGameServices::AuthStatus::Authenticated) return;
    Log::Info("Local player: {}", change.localPlayer);
    AchievementManager::TryToUnlockAllAchievedAchievement();
}

void VELMOMobileAchievementManager::ReportAchievement(const std::string& achievementID) {
    PlatformGameServices* services = PlatformGameServices::Current();
    // Signed out, the report is dropped here and not queued; the pass over stored achievements in
    // OnAuthChange makes up for it.
    if (!services || !services->IsSignedIn()) return;
    if (achievementID.empty()) {
        Log::Warning("An achievement without a mobile id was not reported");
        return;
    }
    // The id is captured by copy because the answer may come after the caller's string is gone.
    // Nothing of the component is captured, so it need not outlive the request.
    services->ReportProgress(achievementID, 100.0, [achievementID](const PlatformGameServices::Result& r) {
        if (r.ok)
            Log::Info("Request to submit progress finished successfully : {}", achievementID);
        else
            Log::Warning("Request to submit progress {} failed with error. Error: {}", achievementID,
                         r.error);
    });
}

void VELMOMobileAchievementManager::OpenAchievement() {
    PlatformGameServices* services = PlatformGameServices::Current();
    if (!services || !services->IsAvailable()) {
        Log::Info("Achievements: no game services on this device");
        return;
    }
    // This call ends with the sign-in request. The view does not open by itself afterwards; it
    // takes another call once signed in.
    if (!services->IsSignedIn()) {
        services->SignIn(true);
        return;
    }
    services->ShowAchievementsView([] { Log::Info("Achievements view closed"); });
}

} // namespace velmo
