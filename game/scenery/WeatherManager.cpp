/*
 * Sets up a room's weather in one pass and then animates it every frame. UpdateWeather reads the
 * active map and the global weather level, resets what the last room left, and switches on the
 * clouds, rain, strips, birds and sky that suit the level. Step, run from LateUpdate, reads the
 * level again, counts down to the next flash and its delayed thunder, and scrolls the strips.
 * Awake must have claimed the singleton and measured the strips before either does useful work,
 * and whether weather is shown lives in the game state, so it can be asked without an instance.
 */
#include "game/scenery/WeatherManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeptSingleton.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameContext.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/MapInfo.h"
#include "game/core/services/AudioService.h"
#include "game/scenery/HorizontalMovingObject.h"
#include "game/scenery/SkyBackground.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {
constexpr const char* CALLER = "'WeatherManager'";
constexpr float STRIP1_SPEED = 0.08f;
constexpr float STRIP2_SPEED = 0.03f;
constexpr float STRIP_OFFSET_X = -10;

// A type of its own gives GameState a separate slot for this flag; it reads false until
// UpdateWeather has dressed a room.
struct WeatherShown {
    bool value = false;
};
} // namespace

WeatherManager* WeatherManager::Instance() {
    return KeptSingleton<WeatherManager>::Get();
}

int WeatherManager::GetWeatherLevel() {
    GlobalVariableLibrary* library = GlobalVariableLibrary::Instance();
    // Without the library or its variable the level is 0, which is WEATHER_LEVEL_SUNNY.
    return library && library->general_weatherLevel ? library->general_weatherLevel->RuntimeValue() : 0;
}

bool WeatherManager::ShowWeather() {
    return GameState<WeatherShown>().value;
}

void WeatherManager::Awake() {
    // A later instance leaves here with claimed_ still false, so its OnDestroy neither unregisters
    // the service nor releases the singleton held by the first.
    if (!KeptSingleton<WeatherManager>::Claim(this, SingletonPolicy::FirstWins)) return;
    claimed_ = true;
    RegisterService<WeatherService>(*this);
    for (auto* strip : {&cloudRain1, &cloudRain2}) {
        TiledSpriteRenderer* sr = strip->Get();
        if (!sr) continue;
        // The height has to be read before size is overwritten, since only the width is meant to
        // change.
        const float height = sr->DrawnSize().y;
        sr->size = {STRIP_DRAWN_WIDTH, height};
        // Scrolling wraps after one sprite width, not after the drawn width, so the tiled picture
        // looks the same at the jump. A strip without a sprite gets 0 and does not scroll.
        const float w = sr->sprite ? sr->sprite->WorldSize().x : 0;
        (strip == &cloudRain1 ? cloudRain1Width : cloudRain2Width) = w;
    }
    UpdateWeather();
}

void WeatherManager::OnDestroy() {
    if (!claimed_) return;
    UnregisterService<WeatherService>(*this);
    KeptSingleton<WeatherManager>::Release(this);
}

std::shared_ptr<Sprite> WeatherManager::SkyFor(int level, const Skies& custom, const Skies& defaults) {
    // A room with pictures of its own keeps to them: its rain sky when it has one, else its normal sky.
    const Skies& set = custom.normal ? custom : defaults;
    switch (level) {
    case WEATHER_LEVEL_SUNNY:
        return set.normal;
    case WEATHER_LEVEL_RAINNORMAL:
    case WEATHER_LEVEL_CLOUDY:
    case WEATHER_LEVEL_CLOUDY_NOTHUNDER:
        return set.rainNormal ? set.rainNormal : set.normal;
    case WEATHER_LEVEL_RAINHEAVY:
        return set.rainHeavy ? set.rainHeavy : set.rainNormal ? set.rainNormal : set.normal;
    default:
        // UpdateWeather assigns this null too, so an unknown level leaves the sky without a
        // picture.
        return nullptr;
    }
}

float WeatherManager::RoomMargin() {
    // Clouds and birds wrap out of sight: past the view's edge when the camera stands at either bound.
    float margin = ROOM_MARGIN;
    // The orthographic size is half the view's height, so times the aspect it is half the width:
    // size 5 at 16:9 gives about 8.9, plus 2 is 10.9, which beats the minimum of 5.
    if (Camera* cam = Camera::Main())
        margin = std::max(margin, cam->OrthographicSize() * cam->Aspect() + ROOM_MARGIN_PAST_VIEW);
    return margin;
}

void WeatherManager::SetStripsShown(bool shown) {
    for (auto* strip : {&cloudRain1, &cloudRain2})
        if (TiledSpriteRenderer* sr = strip->Get()) sr->gameObject()->SetActive(shown);
}

void WeatherManager::SetBirdsShown(bool shown) {
    if (GameObject* birds = birdContainer.Get()) birds->SetActive(shown);
}

void WeatherManager::UpdateWeather() {
    // Drops thunder still pending from the last room. timerFlash is left alone, so the wait for
    // the next flash carries on across rooms.
    timerFlashSFX = 0;
    // A room sets itself up while the loading scene may still be the active one.
    MapInfo* map = MapInfo::OfActiveScene();
    if (!map) map = Engine::Get().Scenes().FindObjectOfType<MapInfo>(true);
    if (!map || !map->showWeather) {
        gameObject()->SetActive(false);
        GameState<WeatherShown>().value = false;
        return;
    }
    // Lightning() switches this object on for a strike; a strike left over from the last room must
    // not show in the new one.
    if (Animator* lightning = lightningAnimator.Get()) lightning->gameObject()->SetActive(false);
    gameObject()->SetActive(true);
    showRainFlash = map->showRainFlash;

    const float margin = RoomMargin();
    const float left = map->cameraBoundLeft - margin, right = map->cameraBoundRight + margin;
    // Both pools are emptied whatever the level, because the last room may have filled the other
    // one, and the new bounds are in place before any Spawn below.
    for (auto* pool : {&cloudManagerNormal, &cloudManagerRain})
        if (CloudManager* clouds = pool->Get()) {
            clouds->Clear();
            clouds->SetMinMaxX(left, right);
        }
    // All rain is hidden first, so only the two rain levels have to switch it back on.
    for (auto* list : {&rainAnimators, &rainGroundAnimators})
        for (auto& r : *list)
            if (Animator* a = r.Get()) a->gameObject()->SetActive(false);

    const int level = GetWeatherLevel();
    switch (level) {
    case WEATHER_LEVEL_SUNNY:
        if (map->showDriftingCloud)
            if (CloudManager* clouds = cloudManagerNormal.Get())
                for (int i = 0; i < CLOUDS_PER_ROOM; ++i)
                    clouds->Spawn();
        SetStripsShown(false);
        SetBirdsShown(map->showBird);
        if (GameObject* birds = birdContainer.Get()) {
            std::vector<HorizontalMovingObject*> movers;
            birds->GetComponentsInChildren<HorizontalMovingObject>(movers, true);
            for (HorizontalMovingObject* m : movers) {
                // Birds wrap at the same margins as the clouds, which change with each room's
                // camera bounds.
                m->minX = left;
                m->maxX = right;
            }
        }
        break;
    case WEATHER_LEVEL_RAINNORMAL:
    case WEATHER_LEVEL_RAINHEAVY: {
        const char* state = level == WEATHER_LEVEL_RAINNORMAL ? "rainNormal" : "rainHeavy";
        for (auto* list : {&rainAnimators, &rainGroundAnimators})
            for (auto& r : *list)
                if (Animator* a = r.Get()) {
                    a->gameObject()->SetActive(true);
                    a->Play(state, 0, 0);
                }
        if (CloudManager* clouds = cloudManagerRain.Get())
            for (int i = 0; i < CLOUDS_PER_ROOM; ++i)
                clouds->Spawn();
        SetStripsShown(true);
        SetBirdsShown(false);
        break;
    }
    // The two cloudy levels look alike here, with strips but no spawned clouds or rain; they
    // differ in Step, where only WEATHER_LEVEL_CLOUDY gets flashes and thunder.
    case WEATHER_LEVEL_CLOUDY:
    case WEATHER_LEVEL_CLOUDY_NOTHUNDER:
        SetStripsShown(true);
        SetBirdsShown(false);
        break;
    // An unknown level leaves the strips and birds as the last room had them.
    default:
        break;
    }

    if (SkyBackground* sky = SkyBackground::Find(true))
        if (SpriteRenderer* sr = sky->Renderer())
            sr->sprite =
                SkyFor(level, {sky->customSkyNormal, sky->customSkyRainNormal, sky->customSkyRainHeavy},
                       {skyNormal, skyRainNormal, skyRainHeavy});
    GameState<WeatherShown>().value = true;
}

void WeatherManager::SetActivity(bool active) {
    gameObject()->SetActive(active);
}

void WeatherManager::PlayRainAmbience(float volume) {
    if (auto* audio = Service<AudioService>(CALLER)) audio->PlayAmbience(RainAmbienceEvent, volume);
}

float WeatherManager::ScrollStrip(float posX, float step, float width) {
    // Written as a negated test so that a NaN width stops the strip as well as zero or a negative
    // one.
    if (!(width > 0)) return posX;
    // fmod keeps the sign of its first argument, so the position stays between -width and 0: with
    // width 10, -9.95 less a step of 0.1 is -10.05 and becomes -0.05.
    return std::fmod(posX - step, width);
}

void WeatherManager::Flash() {
    SpriteRenderer* sr = flashSpriteRenderer.Get();
    if (!sr) return;
    // Ends a flash still running, or its tween would go on writing the same colour as the new one.
    Tweens::Kill(sr);
    Tweens::To(
        sr, [sr] { return sr->color; }, [sr](Color c) { sr->color = c; }, Color{1, 1, 1, 1}, 0.1f)
        .SetUnscaled()
        .OnComplete(
            [sr] {
                // Started only once the rise to white is complete, so the fade begins at full
                // alpha. Rise, pause and fade take 0.1 + 0.05 + 0.4 = 0.55 s, just short of
                // THUNDER_DELAY at normal time scale.
                Tweens::To(
                    sr, [sr] { return sr->color.a; }, [sr](float a) { sr->SetAlpha(a); }, 0.0f, 0.4f)
                    .SetDelay(0.05f)
                    .SetUnscaled();
            },
            sr);
}

void WeatherManager::Lightning() {
    Animator* a = lightningAnimator.Get();
    if (!a) return;
    a->gameObject()->SetActive(true);
    a->Play("VFX_lightningStrike" + std::to_string(Random::Range(1, 3)), 0, 0);
    a->Update(0);
    if (Camera* cam = Camera::Main()) {
        Transform& t = a->gameObject()->transform;
        Vec3 p = t.Position();
        // Only x follows the camera, within 3 units of it; height and depth stay as placed.
        t.SetPosition({cam->transform().Position().x + static_cast<float>(Random::Range(-3, 3)), p.y, p.z});
    }
}

void WeatherManager::Step(float dt) {
    const int level = GetWeatherLevel();
    if (showRainFlash && (level == WEATHER_LEVEL_RAINHEAVY || level == WEATHER_LEVEL_CLOUDY)) {
        // Zero or less means no thunder is pending. The inner test sees the step that crosses
        // zero, so each flash sounds once.
        if (timerFlashSFX > 0) {
            timerFlashSFX -= dt;
            if (timerFlashSFX <= 0)
                if (auto* audio = Service<AudioService>(CALLER)) audio->PlayOneShot(THUNDER_EVENT);
        }
        if (SpriteRenderer* flash = flashSpriteRenderer.Get())
            if (Camera* cam = Camera::Main()) {
                // The flash follows the camera every step, because it can still be fading while
                // the view moves.
                const Vec3 c = cam->transform().Position();
                flash->gameObject()->transform.SetPosition({c.x, c.y, 0});
            }
        timerFlash -= dt;
        if (timerFlash <= 0) {
            timerFlash = static_cast<float>(Random::Range(15, 30));
            Flash();
            // Set after the countdown above has run, so the delay starts to shrink in the next
            // step.
            timerFlashSFX = THUNDER_DELAY;
            Lightning();
        }
    }

    SkyBackground* sky = SkyBackground::Find();
    // Without an active sky the container and strips stay where they are; the flash and thunder
    // above have already had their turn.
    if (!sky) return;
    if (GameObject* container = cloudContainer.Get()) {
        Vec3 p = container->transform.Position();
        container->transform.SetPosition({sky->transform().Position().x, p.y, 0});
    }
    // The strips drift at different speeds, 0.08 and 0.03 units a second, and each wraps by its
    // own width.
    cloudRain1PosX = ScrollStrip(cloudRain1PosX, dt * STRIP1_SPEED, cloudRain1Width);
    cloudRain2PosX = ScrollStrip(cloudRain2PosX, dt * STRIP2_SPEED, cloudRain2Width);
    if (TiledSpriteRenderer* s1 = cloudRain1.Get())
        s1->transform().localPosition.x = cloudRain1PosX + STRIP_OFFSET_X;
    if (TiledSpriteRenderer* s2 = cloudRain2.Get())
        s2->transform().localPosition.x = cloudRain2PosX + STRIP_OFFSET_X;
}

void WeatherManager::LateUpdate() {
    Step(Time::deltaTime);
}

} // namespace velmo
