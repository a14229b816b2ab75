#pragma once
#include "game/core/FollowerType.h"
#include "game/core/NavigatorType.h"
#include "game/core/OrrindiveData.h"
#include "game/core/QuestSaveData.h"
#include "game/core/RoomReference.h"

#include <optional>
#include <string>
#include <vector>

namespace velmo {

// What the repair rules read of the rest of the game, so they can run (and be tested) on their own.
// What repairing a play-through record reads of the running game (story variables, the once-list, the
// page library) and reports to it (achievements earned again). Without a game every answer is 0 or false.
class SessionRepairContext {
public:
    virtual ~SessionRepairContext() = default;
    virtual int IntVar(const std::string&) const { return 0; }
    virtual float FloatVar(const std::string&) const { return 0; }
    virtual bool BoolVar(const std::string&) const { return false; }
    virtual bool OnceListHas(const std::string&) const { return false; }
    virtual QuestSaveData NewQuest(const std::string& key) const { return QuestSaveData{key, 0}; }
    virtual void UnlockAchievement(const std::string&) const {}
    virtual int PageLibraryLength() const { return 0; }
};

// The play-through record: carried inside every save point and repaired whenever one is restored.
class SessionData {
public:
    std::vector<std::string> currentItemList;
    std::vector<std::string> collectedItemList;
    std::vector<std::string> newItemList;
    std::vector<std::string> collectedCollectibleList;
    std::vector<std::string> newCollectibleList;
    std::optional<NavigatorType> currentNavigator;
    RoomReference currentNavigatorTargetRoom;
    std::string currentNavigatorTargetObject;
    std::optional<FollowerType> currentFollower;
    OrrindiveData orrindiveData;
    std::vector<bool> collectedVerevuvStoryList;
    std::vector<QuestSaveData> activeTodoList;
    std::vector<QuestSaveData> bucketList;
    float playTime = 0;

    // A new play-through: "Baton" and "Ladder" collected, one page entry per page of the library, page 5
    // open.
    static SessionData NewSessionData(int pageLibraryLength);

    // Adds unscaled seconds without the drift a float32 sum gathers over hundreds of hours.
    void AddPlayTime(double seconds);
    void RepairData(const SessionRepairContext& context);

    template <class V> void Fields(V& v) {
        v("currentItemList", currentItemList);
        v("collectedItemList", collectedItemList);
        v("newItemList", newItemList);
        v("collectedCollectibleList", collectedCollectibleList);
        v("newCollectibleList", newCollectibleList);
        v("currentNavigator", currentNavigator);
        v("currentNavigatorTargetRoom", currentNavigatorTargetRoom);
        v("currentNavigatorTargetObject", currentNavigatorTargetObject);
        v("currentFollower", currentFollower);
        v("orrindiveData", orrindiveData);
        v("collectedVerevuvStoryList", collectedVerevuvStoryList);
        v("activeTodoList", activeTodoList);
        v("bucketList", bucketList);
        v("playTime", playTime);
    }

    static constexpr int STARTING_PAGE = 5;

private:
    double playTimeExact_ = -1;
    float playTimeSeen_ = 0;
};

} // namespace velmo
