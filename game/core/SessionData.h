#pragma once
#include "game/core/FollowerType.h"
#include "game/core/NavigatorType.h"
#include "game/core/OrrindiveData.h"
#include "game/core/QuestSaveData.h"
#include "game/core/RoomReference.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmo {

// What the repair rules read of the rest of the game, so they can run (and be tested) on their own.
struct SessionRepairContext {
    std::function<int(const std::string&)> intVar;
    std::function<float(const std::string&)> floatVar;
    std::function<bool(const std::string&)> boolVar;
    std::function<bool(const std::string&)> onceListHas;
    std::function<QuestSaveData(const std::string&)> newQuest;
    std::function<void(const std::string&)> unlockAchievement;
    int pageLibraryLength = 0;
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
