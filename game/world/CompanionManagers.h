#pragma once
#include "game/core/services/CompanionService.h"

#include <string>

namespace velmo {

class FollowerManager;
class NavigatorManager;

// The companion service over the navigator and follower managers of the running game. Without a manager
// a call that wants something done says so once and does nothing; questions answer "none".
class CompanionManagers : public CompanionService {
public:
    void HideAll() override;
    void KeepThroughUnload() override;
    void ShowNavigator(Vec3 at) override;
    void ShowFollower(Vec3 at) override;
    void SetNavigatorCurrentRoom(const RoomNode& room) override;
    GameObject* NavigatorObject() override;
    GameObject* FollowerObject() override;
    void ResetNavigator() override;
    void ResetFollower() override;
    void CaptureNavigator(SavePointData& snapshot) override;
    void CaptureFollower(SavePointData& snapshot) override;
    void RestoreNavigator(const SavePointData& snapshot) override;
    void RestoreFollower(const SavePointData& snapshot) override;

private:
    NavigatorManager* Navigators(const char* what);
    FollowerManager* Followers(const char* what);
    bool navigatorsMissingSaid_ = false;
    bool followersMissingSaid_ = false;
};

} // namespace velmo
