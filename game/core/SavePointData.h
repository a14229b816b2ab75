#pragma once
#include "engine/core/Vec3.h"
#include "game/core/FollowerType.h"
#include "game/core/LogDialogData.h"
#include "game/core/NavigatorType.h"
#include "game/core/SaveDataItem.h"
#include "game/core/SessionData.h"

#include <string>
#include <vector>

namespace velmo {

// The snapshot of one moment of play, stored as pretty-printed JSON text inside a save history.
class SavePointData {
public:
    std::string savePointKey;
    std::string savePointDescription;
    int32_t chapter = 0;
    std::string sceneName;
    std::string mapName;
    NavigatorType navigator = NavigatorType::None;
    int32_t navigatorTargetRoomId = 0;
    std::string navigatorTargetObjectName;
    FollowerType follower = FollowerType::None;
    std::vector<SaveDataItem> saveDataItems;
    std::vector<int32_t> blockedGateIdList;
    Vec3 cameraPos;
    Vec3 charPos;
    bool playerControllable = true;
    bool flipX = false;
    SessionData sessionData;
    std::vector<LogDialogData> logDialogList;
    std::vector<std::string> encounteredCommandOnceList;

    static SavePointData Create(const std::string& savePointKey, const std::string& savePointDescription,
                                const std::string& sceneName);

    // The snapshot of this moment as pretty-printed JSON.
    static std::string Encode(const std::string& savePointKey, const std::string& savePointDescription,
                              const std::string& sceneName);
    // Checks the whole text first; a snapshot that cannot be applied changes nothing, logs why and returns
    // false. Otherwise resets the game (keeping the play-through record), applies what a load applies at
    // once and goes to the saved room.
    static bool Decode(const std::string& text);
    // After the saved scene is loaded: flowchart variables, once-list, repair, positions, the record, gates,
    // navigator, follower, then the loaded signal. Nothing when another scene was loaded.
    static void Restore(SavePointData& snapshot, const std::string& loadedSceneName);
    std::string ToJsonText();
    // Parses the text and checks every flowchart item inside it, so a damaged snapshot is refused whole.
    static bool FromJsonText(const std::string& text, SavePointData& out, std::string& error);
    void RepairData(const SessionRepairContext& context) { sessionData.RepairData(context); }

    template <class V> void Fields(V& v) {
        v("savePointKey", savePointKey);
        v("savePointDescription", savePointDescription);
        v("chapter", chapter);
        v("sceneName", sceneName);
        v("mapName", mapName);
        v("navigator", navigator);
        v("navigatorTargetRoomId", navigatorTargetRoomId);
        v("navigatorTargetObjectName", navigatorTargetObjectName);
        v("follower", follower);
        v("saveDataItems", saveDataItems);
        v("blockedGateIdList", blockedGateIdList);
        v("cameraPos", cameraPos);
        v("charPos", charPos);
        v("playerControllable", playerControllable);
        v("flipX", flipX);
        v("sessionData", sessionData);
        v("logDialogList", logDialogList);
        v("encounteredCommandOnceList", encounteredCommandOnceList);
    }
};

} // namespace velmo
