#pragma once
#include "engine/audio/AudioEventRef.h"
#include "engine/core/Vec3.h"
#include "game/controls/InputKeyType.h"
#include "game/core/GateReference.h"
#include "game/core/MoveSceneDirection.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace velmo {

class GameObject;
class Gate;
class RoomNode;

// What a gate hands to the interaction side when it is created: one interactable on one of its areas.
struct GateTravelSetup {
    Gate* gate = nullptr;
    GameObject* area = nullptr;
    bool onContact = false; // walking in uses it (collision area); otherwise the key does
    MoveSceneDirection setDirection = MoveSceneDirection::SAME;
    MoveSceneSignDirection signDirection = MoveSceneSignDirection::signLeft;
    GateReference destination;
    InputKeyType key = InputKeyType::Left;
};

// What rooms, scene changes, start-up and the world commands reach in subsystems built apart from the
// core (player, navigator and follower, menus, touch overlay, audio manager, weather, dive, localisation,
// splash and language chooser, post-effects). Each subsystem fills its entries when it exists and clears
// them when it goes. An empty entry falls back to the default named beside it, which completes at once, so
// no chain waits on a subsystem that is not there.
struct SceneFlowHooks {
    // The player. Default: the first active object tagged "Player".
    std::function<GameObject*()> player;
    std::function<void(bool controllable, bool changeState)> setPlayerControllable; // default: nothing
    std::function<bool()> playerControllable;                                       // default: true
    std::function<void(bool enabled)> setPlayerColliderEnabled;                     // default: nothing
    std::function<void()> resetPlayer;                                              // default: nothing
    // Default: the mirror flag of the player object's sprite (mirrored means facing left).
    std::function<bool()> playerFacingLeft;
    std::function<void(bool left)> setPlayerFacingLeft;
    // Default: the player object's sprites are enabled or disabled.
    std::function<void(bool visible)> setPlayerVisible;
    std::function<void()> clearPlayerInteraction; // forget the target, hide the hint balloon

    // Navigator and follower (defaults: nothing).
    std::function<void()> hideNavigatorAndFollower; // records kept
    std::function<void(Vec3 at)> showNavigator;
    std::function<void(Vec3 at)> showFollower;
    std::function<void(const RoomNode& room)> setNavigatorCurrentRoom;

    // Screens and menus (defaults: nothing).
    std::function<void()> forceHideSpeechBalloon;
    std::function<void()> closeBookMenu;
    std::function<void(bool enable)> setPauseMenuEnableToOpen;
    std::function<void(bool visible)> setTouchOverlayVisible;
    std::function<void()> clearTouchAskedMarks;
    std::function<void()> moveAllParallaxImmediately;
    std::function<void()> hideRiftDetectedEffect;
    std::function<void(bool enabled)> setSepiaFilter;

    // Audio manager. playOneShot defaults to an instance through the engine's audio system; the others do
    // nothing by default.
    std::function<void(const std::string& path)> playOneShot;
    std::function<void(const AudioEventRef& event, float volume)> playBgm;
    std::function<void()> stopBgm;
    std::function<void(const std::string& name, float value)> setBgmParameter;
    std::function<void(const AudioEventRef& event, float volume)> playAmbience;
    std::function<void()> stopAmbience;
    std::function<void(float volume)> playRainAmbience;

    // Weather. Default level: the global integer "general_weatherLevel" (0 without it).
    std::function<int()> weatherLevel;
    std::function<void()> rebuildWeather;
    std::function<void(bool active)> setWeatherActive;

    // Dive sequence (defaults: nothing).
    std::function<void()> diveSceneEntered;
    std::function<void()> diveSceneExited;
    std::function<void(GameObject* npc, const std::string& targetScene, bool isZizoTitan)> startOrrindive;

    // Random events: the runner on an object (its own min and max wait), and setting its time to the next
    // event. Default: no runner anywhere.
    std::function<std::optional<std::pair<float, float>>(GameObject& runner)> randomEventRange;
    std::function<void(GameObject& runner, float waitTimer)> setRandomEventWait;

    // Gate interactables (defaults: nothing).
    std::function<void(const GateTravelSetup& setup)> addGateTravelInteractable;
    std::function<void(Gate& gate, GameObject& area, int icon)> addGateSignInteractable;

    // Start-up (defaults: nothing, no update running, the callbacks at once).
    std::function<void()> initStoryPages;
    std::function<void()> reportStoredAchievements;
    std::function<void()> initLocalization;
    std::function<void()> initItemTables;
    std::function<void()> startOnlineTextUpdate;
    std::function<bool()> onlineTextUpdateRunning;
    std::function<void()> applyStoredLanguage;
    std::function<void(GameObject* chooser, std::function<void()> done)> showLanguageChooser;
    std::function<void(GameObject* chooser)> hideLanguageChooser; // default: the object is switched off
    std::function<void(GameObject* splash, std::function<void()> done)> startSplash;

    static SceneFlowHooks& Get();
    // Every entry empty again (a new engine, tests).
    static void Reset();

    // The entries with their defaults applied.
    static GameObject* Player();
    static bool PlayerFacingLeft();
    static void SetPlayerFacingLeft(bool left);
    static void SetPlayerVisible(bool visible);
    static bool PlayerControllable();
    static void PlayOneShot(const std::string& path);
    static int WeatherLevel();
    static bool OnlineTextUpdateRunning();

    // Runs the entry when it is set.
    template <class... A, class... Args>
    static void Call(const std::function<void(A...)>& f, Args&&... args) {
        if (f) f(std::forward<Args>(args)...);
    }
};

} // namespace velmo
