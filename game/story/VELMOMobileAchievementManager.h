#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/PlatformGameServices.h"

#include <string>

namespace velmo {

// Reports achievements to the platform's game services. It signs in silently at start; every sign-in
// reports all stored achievements again, so one earned while signed out reaches the platform at the next
// sign-in. One for the whole run: the first one stays across scenes, a later copy removes itself.
class VELMOMobileAchievementManager : public Component {
public:
    template <class V> void Fields(V& v) { Component::Fields(v); }

    static VELMOMobileAchievementManager* Instance() { return instance_.Get(); }
    bool IsLoggedIn() const;
    bool IsAvailable() const;
    // Progress 100 for that id while signed in; the answer is only logged.
    void ReportAchievement(const std::string& achievementID);
    void ResetAchievement() {}
    // Signed out: asks for the platform's sign-in. Signed in: shows the achievements view.
    void OpenAchievement();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnAuthChange(const PlatformGameServices::AuthChange& change);

    PlatformGameServices::ListenerId listener_ = 0;
    PlatformGameServices* listeningTo_ = nullptr;
    bool duplicate_ = false;
    static inline Ref<VELMOMobileAchievementManager> instance_;
};

} // namespace velmo
