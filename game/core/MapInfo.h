#pragma once
#include "engine/audio/AudioEventRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameContext.h"
#include "game/core/RoomReference.h"

#include <string>
#include <vector>

namespace velmo {

// The settings of one room scene: its room in the map graph, the camera's bounds and height, the music
// and ambience, what is shown here. When created it sets the room up and, once the scene change is over,
// starts the room's sound.
class MapInfo : public Component {
public:
    // A room may change the level music / ambience; audio commands clear these and every scene change
    // sets them again.
    static bool& CanChangeBgm() { return GameState<AudioSwitches>().bgm; }
    static bool& CanChangeAmbience() { return GameState<AudioSwitches>().ambience; }

    RoomReference room;
    bool AllowRun = false;
    float cameraBoundLeft = 0;
    float cameraBoundRight = 0;
    float cameraStartingY = 0;
    bool showWeather = true;
    bool showRainFlash = true;
    bool showDriftingCloud = true;
    bool showBird = true;
    AudioEventRef AmbienceEvent;
    AudioEventRef BGMEvent;
    std::string bgmParameterName;
    float bgmParameterValue = 0;
    float ambienceVolume = 1;
    bool showZuzu = true;
    bool showNavigator = true;
    bool showFollower = true;
    std::vector<Ref<GameObject>> deactivatedObjectsWhenNotSunny;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("room", room);
        v("AllowRun", AllowRun);
        v("cameraBoundLeft", cameraBoundLeft);
        v("cameraBoundRight", cameraBoundRight);
        v("cameraStartingY", cameraStartingY);
        v("showWeather", showWeather);
        v("showRainFlash", showRainFlash);
        v("showDriftingCloud", showDriftingCloud);
        v("showBird", showBird);
        v("AmbienceEvent", AmbienceEvent);
        v("BGMEvent", BGMEvent);
        v("bgmParameterName", bgmParameterName);
        v("bgmParameterValue", bgmParameterValue);
        v("ambienceVolume", ambienceVolume);
        v("showZuzu", showZuzu);
        v("showNavigator", showNavigator);
        v("showFollower", showFollower);
        v("deactivatedObjectsWhenNotSunny", deactivatedObjectsWhenNotSunny);
    }

    // The MapInfo of the active scene (null when it has none).
    static MapInfo* OfActiveScene();
    // The camera's horizontal limits become this room's, then the weather is rebuilt.
    void UpdateCameraBound();
    // The room set-up (started once, when the component is created).
    Routine SetupMap();

protected:
    void Awake() override;

private:
    struct AudioSwitches {
        bool bgm = true;
        bool ambience = true;
    };
};

} // namespace velmo
