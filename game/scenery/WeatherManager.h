#pragma once
#include "engine/audio/AudioEventRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TiledSpriteRenderer.h"
#include "game/core/services/WeatherService.h"
#include "game/scenery/CloudManager.h"

#include <memory>
#include <vector>

namespace velmo {

class SkyBackground;

// Dresses every outdoor room for the story's weather level: clouds and birds in the sun, rain with its
// clouds and cloud strips, lightning and thunder in heavy rain and thundery cloud, and the matching sky.
// One for the whole run (the first wins); rebuilt for each room from its MapInfo.
class WeatherManager : public Component, public WeatherService {
public:
    static constexpr int WEATHER_LEVEL_SUNNY = 0;
    static constexpr int WEATHER_LEVEL_RAINNORMAL = 1;
    static constexpr int WEATHER_LEVEL_RAINHEAVY = 2;
    static constexpr int WEATHER_LEVEL_CLOUDY = 3;
    static constexpr int WEATHER_LEVEL_CLOUDY_NOTHUNDER = 4;
    static constexpr int CLOUDS_PER_ROOM = 5;
    static constexpr float STRIP_DRAWN_WIDTH = 90;
    // How far past the camera's bounds clouds and birds go before they wrap: at least this, and at least
    // ROOM_MARGIN_PAST_VIEW past the edge of a wide view.
    static constexpr float ROOM_MARGIN = 5;
    static constexpr float ROOM_MARGIN_PAST_VIEW = 2;
    static constexpr float FIRST_FLASH_TIME = 10;
    static constexpr float THUNDER_DELAY = 0.65f;
    static constexpr const char* THUNDER_EVENT = "event:/SFX/SFX_Thunder";

    std::vector<Ref<Animator>> rainAnimators;
    std::vector<Ref<Animator>> rainGroundAnimators;
    std::shared_ptr<Sprite> skyNormal;
    std::shared_ptr<Sprite> skyRainNormal;
    std::shared_ptr<Sprite> skyRainHeavy;
    Ref<SpriteRenderer> skySpriteRenderer;
    Ref<CloudManager> cloudManagerNormal;
    Ref<CloudManager> cloudManagerRain;
    Ref<GameObject> cloudContainer;
    Ref<TiledSpriteRenderer> cloudRain1;
    Ref<TiledSpriteRenderer> cloudRain2;
    float cloudRain1Width = 0, cloudRain2Width = 0;
    float cloudRain1PosX = 0, cloudRain2PosX = 0;
    Ref<GameObject> birdContainer;
    AudioEventRef RainAmbienceEvent;
    bool showRainFlash = false;
    Ref<Animator> lightningAnimator;
    float timerFlash = FIRST_FLASH_TIME;
    float timerFlashSFX = 0;
    Ref<SpriteRenderer> flashSpriteRenderer;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("rainAnimators", rainAnimators);
        v("rainGroundAnimators", rainGroundAnimators);
        v("skyNormal", skyNormal);
        v("skyRainNormal", skyRainNormal);
        v("skyRainHeavy", skyRainHeavy);
        v("skySpriteRenderer", skySpriteRenderer);
        v("cloudManagerNormal", cloudManagerNormal);
        v("cloudManagerRain", cloudManagerRain);
        v("cloudContainer", cloudContainer);
        v("cloudRain1", cloudRain1);
        v("cloudRain2", cloudRain2);
        v("birdContainer", birdContainer);
        v("RainAmbienceEvent", RainAmbienceEvent);
        v("lightningAnimator", lightningAnimator);
        v("timerFlash", timerFlash);
        v("flashSpriteRenderer", flashSpriteRenderer);
    }

    static WeatherManager* Instance();
    // The story's weather level (the global variable general_weatherLevel).
    static int GetWeatherLevel();
    static bool ShowWeather();

    // The sky picture for a level: the room's own pictures when it has them, else the defaults. A rain
    // level falls back to the room's (or the default) normal sky when no rain sky is set, so the sky never
    // goes blank for a known level.
    struct Skies {
        std::shared_ptr<Sprite> normal, rainNormal, rainHeavy;
    };
    static std::shared_ptr<Sprite> SkyFor(int level, const Skies& custom, const Skies& defaults);

    // Rebuilds the room's weather from its MapInfo.
    void UpdateWeather();
    void SetActivity(bool active);
    // One late-phase step of dt seconds: flashes and thunder, then the cloud strips follow the sky.
    void Step(float dt);

    static float RoomMargin();
    // Strip scrolling: toward -width, wrapping back to 0; a strip without width stands still.
    static float ScrollStrip(float posX, float step, float width);

    // WeatherService.
    int Level() const override { return GetWeatherLevel(); }
    bool Shown() const override { return ShowWeather(); }
    void Rebuild() override { UpdateWeather(); }
    void SetActive(bool active) override { SetActivity(active); }
    void PlayRainAmbience(float volume) override;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Flash();
    void Lightning();
    void SetStripsShown(bool shown);
    void SetBirdsShown(bool shown);
    bool claimed_ = false;
};

} // namespace velmo
