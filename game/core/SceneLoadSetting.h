#pragma once
#include "engine/core/Color.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Vec2.h"
#include "game/core/GateReference.h"
#include "game/core/RoomReference.h"

#include <functional>
#include <string>

namespace velmo {

class Scene;

enum class TargetSceneToMoveType { SceneName = 0, Gate = 1, Room = 2 };
// How the screen is covered and uncovered around a scene change.
enum class SceneLoadFadeType { None = 0, Eye = 1, Fade = 2, DimensionalRift = 3, FadeIn = 4 };

template <> struct EnumInfo<TargetSceneToMoveType> {
    static constexpr std::pair<TargetSceneToMoveType, const char*> values[] = {
        {TargetSceneToMoveType::SceneName, "SceneName"},
        {TargetSceneToMoveType::Gate, "Gate"},
        {TargetSceneToMoveType::Room, "Room"},
    };
};

template <> struct EnumInfo<SceneLoadFadeType> {
    static constexpr std::pair<SceneLoadFadeType, const char*> values[] = {
        {SceneLoadFadeType::None, "None"},     {SceneLoadFadeType::Eye, "Eye"},
        {SceneLoadFadeType::Fade, "Fade"},     {SceneLoadFadeType::DimensionalRift, "DimensionalRift"},
        {SceneLoadFadeType::FadeIn, "FadeIn"},
    };
};

template <> struct EnumInfo<LoadSceneMode> {
    static constexpr std::pair<LoadSceneMode, const char*> values[] = {
        {LoadSceneMode::Single, "Single"},
        {LoadSceneMode::Additive, "Additive"},
    };
};

// One scene-change request: where to go, where the player lands, how the screen is covered.
struct SceneLoadSetting {
    using SceneLoadedAction = std::function<void(Scene& scene, LoadSceneMode mode)>;

    TargetSceneToMoveType targetType = TargetSceneToMoveType::SceneName;
    std::string sceneName;
    GateReference moveToGate;
    RoomReference moveToRoom;
    std::string moveToObjectName;
    Vec2 moveToPosition{0, 0};
    bool isDirectLeft = false;
    SceneLoadFadeType fadeType = SceneLoadFadeType::None;
    Color fadeColor{0, 0, 0, 1};
    float fadeTimer = 1;
    bool hideLoadingAnimation = false;
    bool setPlayerAnimationToIdle = true;
    bool playerControl = true;
    LoadSceneMode loadSceneMode = LoadSceneMode::Single; // handed to the two callbacks only
    float waitTimer = 0;
    // After placement, before the room's save point.
    SceneLoadedAction onSceneLoadedActionBeforeSave;
    // One frame after the screen starts to uncover.
    SceneLoadedAction onSceneLoadedActionAfterSave;

    // The scene the request leads to: the name, the scene of the gate's room, or the room's; empty when the
    // map graph does not know the gate or room.
    std::string GetTargetSceneName() const;

    template <class V> void Fields(V& v) {
        v("targetType", targetType);
        v("sceneName", sceneName);
        v("moveToGate", moveToGate);
        v("moveToRoom", moveToRoom);
        v("moveToObjectName", moveToObjectName);
        v("moveToPosition", moveToPosition);
        v("isDirectLeft", isDirectLeft);
        v("fadeType", fadeType);
        v("fadeColor", fadeColor);
        v("fadeTimer", fadeTimer);
        v("hideLoadingAnimation", hideLoadingAnimation);
        v("setPlayerAnimationToIdle", setPlayerAnimationToIdle);
        v("playerControl", playerControl);
        v("loadSceneMode", loadSceneMode);
        v("waitTimer", waitTimer);
    }
};

} // namespace velmo
