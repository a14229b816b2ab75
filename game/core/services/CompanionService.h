#pragma once
#include "engine/core/Vec3.h"

namespace velmo {

class GameObject;
class RoomNode;
class SavePointData;

// The navigator and the follower as scene changes and save points see them.
class CompanionService {
public:
    static constexpr const char* SERVICE_NAME = "companion";
    virtual ~CompanionService() = default;

    // Both hidden; what they are (the play-through record) is kept.
    virtual void HideAll() = 0;
    // Before a scene is unloaded: a companion placed under one of its objects moves (as it stands) to an
    // object kept across loads, so the unload cannot take it.
    virtual void KeepThroughUnload() = 0;
    virtual void ShowNavigator(Vec3 at) = 0;
    virtual void ShowFollower(Vec3 at) = 0;
    virtual void SetNavigatorCurrentRoom(const RoomNode& room) = 0;
    // The one shown now, or null.
    virtual GameObject* NavigatorObject() = 0;
    virtual GameObject* FollowerObject() = 0;
    // A new game: no navigator, no follower.
    virtual void ResetNavigator() = 0;
    virtual void ResetFollower() = 0;
    // A save point's companions: the navigator with its target, and the follower.
    virtual void CaptureNavigator(SavePointData& snapshot) = 0;
    virtual void CaptureFollower(SavePointData& snapshot) = 0;
    virtual void RestoreNavigator(const SavePointData& snapshot) = 0;
    virtual void RestoreFollower(const SavePointData& snapshot) = 0;
};

} // namespace velmo
