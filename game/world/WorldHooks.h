#pragma once
#include "engine/core/SceneManager.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"
#include "game/core/GateReference.h"
#include "game/world/InteractionOptionType.h"

#include <functional>
#include <string>
#include <vector>

namespace velmo {

class InteractableObject;

// A gate's request to the scene pipeline: target type Gate, fade Eye, every other setting at its default.
struct GateTravelRequest {
    GateReference moveToGate;
    std::string targetRoom; // the room that holds moveToGate, as the map graph names it
    bool isDirectLeft = false;
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
    bool autoSave = true;
};

// One step of the player: the footstep event's "Surface" and "OnRun" values and where it sounds.
struct FootstepSound {
    float surface = 0;
    float onRun = 0;
    Vec3 position;
};

// What the player and the interactables reach in subsystems that are not theirs: the scene pipeline, the
// option wheel, the debug panel, the weather, the speech-balloon anchors and the audio manager. Each
// subsystem fills its entry when it exists and clears it when it goes; an empty entry falls back to the
// default named beside it, which completes at once.
class WorldHooks {
public:
    // Default: logs the request and the player stays in the room.
    std::function<void(const GateTravelRequest&)> moveSceneUsingGate;
    // Default: logs; the player keeps control.
    std::function<void(InteractableObject& obj, const std::vector<InteractionOptionType>& options,
                       bool enableCancel, Vec3 position)>
        openInteractionMenu;
    // Default: false.
    std::function<bool()> debugPanelActive;
    // Weather level (0 sunny, 1 rain, 2 heavy rain, 3 cloudy, 4 cloudy without thunder); default 0.
    std::function<int()> weatherLevel;
    // Whether the room shows its weather; default false.
    std::function<bool()> weatherShown;
    // The speech-balloon anchor of an object's animator, world or local; false when it has none (default).
    std::function<bool(InteractableObject& obj, bool worldPos, Vec3& out)> dialogAnchorPoint;
    // Default: an instance of `footstepEvent` through the engine's audio system, started, placed, released.
    std::function<void(const FootstepSound&)> playFootstep;
    // Default: a one-shot instance of the event path through the engine's audio system.
    std::function<void(const std::string& path)> playOneShot;
    // The audio manager's player footstep event path.
    std::string footstepEvent = "event:/SFX/Footstep";

    static WorldHooks& Get();
    // Every entry back to its default (tests, a new engine).
    static void Reset();

    static void MoveSceneUsingGate(const GateTravelRequest& request);
    static void OpenInteractionMenu(InteractableObject& obj,
                                    const std::vector<InteractionOptionType>& options, bool enableCancel,
                                    Vec3 position);
    static bool DebugPanelActive();
    static int WeatherLevel();
    static bool WeatherShown();
    static bool DialogAnchorPoint(InteractableObject& obj, bool worldPos, Vec3& out);
    static void PlayFootstep(const FootstepSound& step);
    static void PlayOneShot(const std::string& path);
};

} // namespace velmo
