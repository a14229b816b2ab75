// The weather manager: what each level shows, the sky it picks, flashes and thunder, cloud strips, clouds
// and birds that wrap, and the one manager of a run.
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "engine/core/LogCapture.h"
#include "engine/render/Animator.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/scenery/HorizontalMovingObject.h"
#include "game/scenery/SkyBackground.h"
#include "game/scenery/WeatherManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace velmo::test {
namespace {

// Stores the level and nothing more; the room changes when the manager's UpdateWeather runs, which
// the constructor below calls right after this. The global flowchart has to exist first, because
// the story's variables live on it.
void SetLevel(int level) {
    GlobalVariableLibrary::Instance()->general_weatherLevel->SetRuntimeValue(level);
}

// A room of the weather fixture, loaded and stepped once, with the manager rebuilt for the level.
struct WeatherRoom {
    TestEngine te{"weather"};
    Scene* scene = nullptr;
    // Stays null when the scene brings no manager. The constructor and Find check for that, while
    // the tests use it directly and so need a room that has one.
    WeatherManager* weather = nullptr;

    explicit WeatherRoom(const char* room, int level) {
        scene = te.Scenes().LoadScene(room);
        te.Step();
        // The story's variables live on the global flowchart; these rooms have no flowchart to make it.
        GlobalFlowchart::InitInstance();
        // The level goes in before UpdateWeather, which dresses the room for the value it finds.
        // The step above ran before this, so without the explicit rebuild the room would still
        // show what it was loaded with.
        SetLevel(level);
        weather = WeatherManager::Instance();
        if (weather) weather->UpdateWeather();
    }
    // The manager's objects moved to the scene kept across loads.
    GameObject* Find(const std::string& path) const {
        // rfind with position 0 can match at the very start only, so it works as a "starts with"
        // test. "Weather/Rain" is cut to "Rain" and looked up below the manager's object; "Sky"
        // has no such prefix and is looked up in the room's scene.
        const std::string kept = "Weather/";
        if (weather && path.rfind(kept, 0) == 0) return weather->gameObject()->Find(path.substr(kept.size()));
        if (weather && path == "Weather") return weather->gameObject();
        return scene->Find(path);
    }
    // Counts the clouds in use that still exist and are switched on, so a destroyed or hidden
    // cloud left in the used list does not count. The pool has to exist, since the result of Find
    // is used unchecked.
    int Clouds(const std::string& pool) const {
        int n = 0;
        for (auto& c : Find(pool)->GetComponent<CloudManager>()->UsedList())
            n += c.Get() && c.Get()->gameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }
    // A sky without a picture gives an empty string, so a blank sky fails a comparison with a path
    // instead of crashing the test.
    std::string SkyName() const {
        auto& s = Find("Sky")->GetComponent<SpriteRenderer>()->sprite;
        return s ? s->Path() : "";
    }
};

// Runs one row per level, each in a new engine, so that no cloud, animator state or sky of one
// level can carry over into the next.
TEST(SceneryWeather, EachLevelDressesTheRoomAsItsRowSays) {
    struct Case {
        int level;
        const char* rain; // the rain animators' state, "" when hidden
        int normalClouds, rainClouds;
        bool strips, birds;
        const char* sky;
    };
    const Case cases[] = {
        {0, "", 5, 0, false, true, "Sprites/Sky"},
        {1, "rainNormal", 0, 5, true, false, "Sprites/SkyRain"},
        {2, "rainHeavy", 0, 5, true, false, "Sprites/SkyHeavy"},
        {3, "", 0, 0, true, false, "Sprites/SkyRain"},
        {4, "", 0, 0, true, false, "Sprites/SkyRain"},
    };
    for (const Case& c : cases) {
        WeatherRoom room("Sky", c.level);
        ASSERT_TRUE(room.weather);
        EXPECT_TRUE(room.weather->Shown()) << "level " << c.level;
        for (const char* rain : {"Weather/Rain", "Weather/RainGround"}) {
            GameObject* go = room.Find(rain);
            // *c.rain is the first character of the state name. For "" that is the terminator, 0,
            // so both rain objects must be hidden; for "rainHeavy" it is 'r', so they must show.
            // The animator state is looked at in the second case alone, as a hidden object has
            // none to check.
            EXPECT_EQ(go->ActiveSelf(), *c.rain != 0) << rain << " level " << c.level;
            if (*c.rain) {
                EXPECT_TRUE(go->GetComponent<Animator>()->IsInState(c.rain)) << "level " << c.level;
            }
        }
        EXPECT_EQ(room.Clouds("Weather/CloudsNormal"), c.normalClouds) << "level " << c.level;
        EXPECT_EQ(room.Clouds("Weather/CloudsRain"), c.rainClouds) << "level " << c.level;
        EXPECT_EQ(room.Find("Weather/CloudContainer/Strip1")->ActiveSelf(), c.strips) << "level " << c.level;
        EXPECT_EQ(room.Find("Weather/CloudContainer/Strip2")->ActiveSelf(), c.strips) << "level " << c.level;
        EXPECT_EQ(room.Find("Weather/Birds")->ActiveSelf(), c.birds) << "level " << c.level;
        EXPECT_EQ(room.SkyName(), c.sky) << "level " << c.level;
    }
}

// The constructor has already built the room once, so the call here is a second build over clouds
// in use. A rebuild that forgot to return them would count 10 instead of 5.
TEST(SceneryWeather, ARebuildTakesBackTheCloudsOfTheLastRoomAndSpreadsThemOverThisOne) {
    WeatherRoom room("Sky", 0);
    room.weather->UpdateWeather();
    EXPECT_EQ(room.Clouds("Weather/CloudsNormal"), 5) << "returned and spawned again, not spawned twice";
    // The room's bounds are -3..3; clouds spread past them by at least 5, and past a wide view's edge.
    const float margin = WeatherManager::RoomMargin();
    // Half of the 20-unit view is 10, and 2 more make 12. That beats the minimum of 5, so the
    // clouds below must lie within -3 - 12 = -15 and 3 + 12 = 15.
    EXPECT_FLOAT_EQ(margin, 12.0f) << "a view 20 units wide, 2 past its edge";
    for (auto& c : room.Find("Weather/CloudsNormal")->GetComponent<CloudManager>()->UsedList()) {
        const Vec3 p = c.Get()->transform().Position();
        EXPECT_GE(p.x, -3 - margin);
        EXPECT_LE(p.x, 3 + margin);
    }
}

// Find answers the bare name "Weather" with the manager's own object, so this checks the switch on
// the whole manager. Hiding it must not lose the stored level, which is why Level is asked last.
TEST(SceneryWeather, ARoomWithoutWeatherSwitchesTheManagerOff) {
    WeatherRoom room("Indoors", 2);
    EXPECT_FALSE(room.Find("Weather")->ActiveSelf());
    EXPECT_FALSE(room.weather->Shown());
    // The story may still ask for the level.
    EXPECT_EQ(room.weather->Level(), 2);
}

TEST(SceneryWeather, TheSkyUsesTheRoomsOwnPicturesAndNeverGoesBlankForAKnownLevel) {
    // The sprites are empty; the table compares pointers, so each needs an identity of its own and
    // no picture.
    auto sprite = [] { return std::make_shared<Sprite>(); };
    const auto own = sprite(), ownRain = sprite(), ownHeavy = sprite();
    const auto sky = sprite(), rain = sprite(), heavy = sprite();
    const WeatherManager::Skies defaults{sky, rain, heavy}, noRainDefaults{sky, nullptr, nullptr};
    struct Case {
        int level;
        WeatherManager::Skies custom, defaults;
        std::shared_ptr<Sprite> expected;
    };
    // The order to keep is the room's own pictures first, from the wanted one down to calmer ones,
    // and the defaults after that. Level 2 with {own, ownRain, none} finds no heavy sky and takes
    // ownRain, not the default heavy one. With no pictures of its own and noRainDefaults, the same
    // level goes from heavy to rain to normal and ends on sky.
    const Case cases[] = {
        {0, {}, defaults, sky},
        {0, {own, ownRain, ownHeavy}, defaults, own},
        {1, {own, ownRain, ownHeavy}, defaults, ownRain},
        {2, {own, ownRain, ownHeavy}, defaults, ownHeavy},
        {3, {}, defaults, rain},
        {2, {}, defaults, heavy},
        // A room with its own normal sky but no rain sky keeps its own sky instead of going blank.
        {1, {own, nullptr, nullptr}, defaults, own},
        {4, {own, nullptr, nullptr}, defaults, own},
        {2, {own, ownRain, nullptr}, defaults, ownRain},
        {1, {}, noRainDefaults, sky},
        {2, {}, noRainDefaults, sky},
        // A level the table does not know shows no sky.
        {7, {}, defaults, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeatherManager::SkyFor(c.level, c.custom, c.defaults), c.expected)
            << "level " << c.level << " custom " << (c.custom.normal ? "set" : "none");
    // The same fallback seen through a real room: at level 2 it ends on its own rain picture
    // rather than the default heavy sky.
    WeatherRoom room("OwnSky", 2);
    EXPECT_EQ(room.SkyName(), "Sprites/SkyOwnRain");
}

// Records every one-shot with the frame it was asked in.
struct ThunderEar : NullAudio {
    // Watch sets this before it steps the engine, so a sound asked for during the step is filed
    // under the frame that caused it.
    int frame = 0;
    std::vector<std::pair<int, std::string>> shots;
    void PlayOneShot(const std::string& path) override { shots.push_back({frame, path}); }
};

// Both lists hold frame numbers counted from 1 at the start of Watch, not from the loading of the
// room. They can therefore be subtracted from one another to get delays in frames.
struct FlashLog {
    std::vector<int> flashes, thunders;
};

// Steps the room and notes the frames in which a flash starts and a thunder is asked for. The
// registration is declared after the ear, so it is destroyed before the object it refers to.
FlashLog Watch(WeatherRoom& room, int frames) {
    ThunderEar ear;
    Registered<AudioService> r(ear);
    FlashLog log;
    GameObject* lightning = room.Find("Weather/Lightning");
    // A bolt that is already on when watching starts is not taken for a new flash.
    bool wasOn = lightning->ActiveSelf();
    for (int f = 1; f <= frames; ++f) {
        ear.frame = f;
        room.te.Step();
        // The plain case: the bolt was off after the last frame and is on after this one.
        if (lightning->ActiveSelf() && !wasOn) log.flashes.push_back(f);
        wasOn = lightning->ActiveSelf();
        // Each flash switches the bolt on again; count the moments it is switched on anew.
        if (wasOn && room.weather->timerFlashSFX == WeatherManager::THUNDER_DELAY) {
            // A flash can also be told by the thunder timer standing at its full delay. When the
            // check above has already logged this frame, back() equals f and the flash is not
            // counted twice.
            if (log.flashes.empty() || log.flashes.back() != f) log.flashes.push_back(f);
            // Switched off by hand so that the next flash shows as a change from off to on. wasOn
            // has to follow, or the next frame would compare with a state that no longer holds.
            lightning->SetActive(false);
            wasOn = false;
        }
    }
    for (auto& [f, path] : ear.shots)
        if (path == "event:/SFX/SFX_Thunder") log.thunders.push_back(f);
    return log;
}

TEST(SceneryWeather, HeavyRainFlashesTenSecondsInThenEveryFifteenToTwentyNineAndThunderFollows) {
    WeatherRoom room("Sky", 2);
    // 3600 frames are 60 s. The first flash comes at 10 s and the second at most 29 s later, by 39
    // s, so the two flashes asked for below fit whatever pauses are drawn.
    const FlashLog log = Watch(room, 60 * 60);
    ASSERT_GE(log.flashes.size(), 2u);
    EXPECT_NEAR(log.flashes[0], 600, 1) << "10 s after the flashes start";
    // The loop below pairs flash and thunder by index, so differing counts must stop the test
    // before it reads past the end. The expected distance is 0.65 * 60 = 39 frames.
    ASSERT_EQ(log.thunders.size(), log.flashes.size());
    for (size_t i = 0; i < log.flashes.size(); ++i)
        EXPECT_NEAR(log.thunders[i] - log.flashes[i], 39, 1) << "0.65 s after flash " << i;
    for (size_t i = 1; i < log.flashes.size(); ++i) {
        // Pauses of 15 to 29 s are 900 to 1740 frames; one frame more is allowed on either side,
        // as a timer runs out between frames.
        EXPECT_GE(log.flashes[i] - log.flashes[i - 1], 15 * 60 - 1);
        EXPECT_LE(log.flashes[i] - log.flashes[i - 1], 29 * 60 + 1);
    }
    // The flash went up to opaque white and back to clear.
    EXPECT_FLOAT_EQ(room.Find("Weather/Flash")->GetComponent<SpriteRenderer>()->color.a, 0.0f);
}

TEST(SceneryWeather, OnlyHeavyRainAndThunderyCloudFlashAndOnlyWhereTheRoomAllowsIt) {
    struct Case {
        const char* room;
        int level;
        bool flashes;
    };
    const Case cases[] = {
        {"Sky", 3, true}, {"Sky", 4, false}, {"Sky", 1, false}, {"Sky", 0, false}, {"NoFlash", 2, false}};
    for (const Case& c : cases) {
        WeatherRoom room(c.room, c.level);
        // 660 frames reach past the first flash at about 600 and its thunder at about 639. An
        // empty log therefore means that the room does not flash, not that the watch ended too
        // soon.
        const FlashLog log = Watch(room, 11 * 60);
        EXPECT_EQ(!log.flashes.empty(), c.flashes) << c.room << " level " << c.level;
        EXPECT_EQ(!log.thunders.empty(), c.flashes) << c.room << " level " << c.level;
    }
}

// A tiled picture looks the same when shifted by its own width, so a strip can jump back by that
// width unseen and its position never runs away.
TEST(SceneryWeather, CloudStripsScrollTowardMinusTheirWidthAndWrapToZero) {
    struct Case {
        float posX, step, width, expected;
    };
    // Traced for width 4: -3.5 - 1 = -4.5 wraps to -0.5, and -3 - 1 = -4 is a full width and
    // becomes 0. A step longer than the picture wraps more than once: 0 - 9 = -9 becomes -1. Width
    // 0 cannot be divided by, so the position stays at -2.
    const Case cases[] = {
        {0, 1, 4, -1}, {-3.5f, 1, 4, -0.5f}, {-3, 1, 4, 0},
        {0, 9, 4, -1}, {-2, 1, 0, -2}, // a strip without a picture stands still
    };
    for (const Case& c : cases)
        EXPECT_NEAR(WeatherManager::ScrollStrip(c.posX, c.step, c.width), c.expected, 1e-5f)
            << c.posX << " - " << c.step << " mod " << c.width;

    WeatherRoom room("Sky", 1);
    room.te.Step(60);
    // 4-unit and 2-unit pictures at 0.08 and 0.03 units a second, drawn from 10 units to the left.
    auto* s1 = room.Find("Weather/CloudContainer/Strip1");
    auto* s2 = room.Find("Weather/CloudContainer/Strip2");
    // The 61 frames are the 60 above and the one stepped by the constructor. Strip1 should be at
    // -10 - 0.0813 and Strip2 at -10 - 0.0305; neither has moved far enough to wrap.
    EXPECT_NEAR(s1->transform.localPosition.x, -10 - 0.08f * 61 / 60, 1e-3f);
    EXPECT_NEAR(s2->transform.localPosition.x, -10 - 0.03f * 61 / 60, 1e-3f);
    EXPECT_FLOAT_EQ(s1->GetComponent<TiledSpriteRenderer>()->size.x, 90.0f);
    EXPECT_FLOAT_EQ(s1->transform.localPosition.y, 1.0f);
    // The strips are kept under the sky.
    EXPECT_FLOAT_EQ(room.Find("Weather/CloudContainer")->transform.Position().x, 2.0f);
    EXPECT_FLOAT_EQ(room.Find("Weather/CloudContainer")->transform.Position().y, 3.0f);
}

// After 120 frames at level 1 a moving strip would be about 0.16 units further left; here it must
// still be at its starting -10.
TEST(SceneryWeather, WithoutASkyTheCloudStripsStandStill) {
    WeatherRoom room("NoSky", 1);
    room.te.Step(120);
    EXPECT_FLOAT_EQ(room.Find("Weather/CloudContainer/Strip1")->transform.localPosition.x, -10.0f);
}

TEST(SceneryWeather, ACloudPastTheLeftEdgeComesBackWithItsLeftEdgeAtTheRight) {
    WeatherRoom room("Sky", 0);
    auto* pool = room.Find("Weather/CloudsNormal")->GetComponent<CloudManager>();
    Cloud* cloud = pool->UsedList().front().Get();
    const float half = cloud->DrawnWidth() / 2;
    ASSERT_GT(half, 0);
    // Its right edge exactly at minX: it still shows. A step past it: back in from the right.
    cloud->transform().SetPosition({pool->minX - half, 5, 0});
    // MoveClouds(0) moves nothing, so it shows that touching the edge is not yet past it.
    // MoveClouds(1) then moves the cloud 0.1 to the left, which puts its right edge beyond minX
    // and sends it round.
    cloud->speed = 0.1f;
    pool->MoveClouds(0);
    EXPECT_FLOAT_EQ(cloud->transform().Position().x, pool->minX - half);
    pool->MoveClouds(1);
    // The width is asked for again instead of reusing half, so the check holds even if coming back
    // changes the cloud's size. The height must stay at 5.
    EXPECT_FLOAT_EQ(cloud->transform().Position().x, pool->maxX + cloud->DrawnWidth() / 2);
    EXPECT_GE(cloud->speed, CloudManager::MIN_SPEED);
    EXPECT_LE(cloud->speed, CloudManager::MAX_SPEED);
    EXPECT_FLOAT_EQ(cloud->transform().Position().y, 5.0f);
}

TEST(SceneryWeather, APoolWithTooFewCloudsShowsWhatItHasAndSaysSoOnce) {
    WeatherRoom room("SmallPool", 0);
    EXPECT_EQ(room.Clouds("Weather/CloudsNormal"), 3);
    // This rebuild runs short again, with 3 clouds for the 5 wanted. The message must still be
    // there once, not once per rebuild.
    room.weather->UpdateWeather();
    EXPECT_EQ(room.Clouds("Weather/CloudsNormal"), 3);
    EXPECT_EQ(LogCapture::Count("Cloud pool 'Weather/CloudsNormal' has no cloud left to show (it holds 3)"),
              1);
}

TEST(SceneryWeather, PropsWrapBetweenTheirBoundsByWhatTheyOvershot) {
    WeatherRoom room("Sky", 0);
    auto* bird = room.Find("Weather/Birds/Bird")->GetComponent<HorizontalMovingObject>();
    // 3 + 12 = 15, the same spread as for the clouds.
    const float edge = 3 + WeatherManager::RoomMargin();
    EXPECT_FLOAT_EQ(bird->minX, -edge) << "the sunny room gave its bounds";
    EXPECT_FLOAT_EQ(bird->maxX, edge);
    struct Case {
        float speed, start, expected;
    };
    // Moving 0.6: right by 0.3 past maxX comes back 0.3 past minX, and the other way round.
    const Case cases[] = {
        {1, edge - 0.3f, -edge + 0.3f}, {-1, -edge + 0.3f, edge - 0.3f}, {1, 0, 0.6f}, {-1, 0, -0.6f}};
    // Traced for the first row: 14.7 + 0.6 = 15.3 is 0.3 past the edge, so the bird comes back at
    // -15 + 0.3 = -14.7. Keeping the overshoot makes the path independent of the frame length.
    // Speed and position are set anew for each row because the same bird is used throughout.
    for (const Case& c : cases) {
        bird->speed = c.speed;
        bird->transform().SetPosition({c.start, 5, 0});
        bird->Move(0.6f);
        EXPECT_NEAR(bird->transform().Position().x, c.expected, 1e-4f) << c.speed << " from " << c.start;
    }
}

TEST(SceneryWeather, TheFirstManagerOfARunStaysTheOnlyOne) {
    WeatherRoom room("Sky", 0);
    WeatherManager* first = room.weather;
    // The second room is loaded beside the first and given two frames to settle. Afterwards the
    // instance, the registered service and the search over the scenes must agree on the manager
    // that was there before.
    room.te.Scenes().LoadScene("OwnSky", LoadSceneMode::Additive);
    room.te.Step(2);
    EXPECT_EQ(WeatherManager::Instance(), first);
    EXPECT_EQ(FindService<WeatherService>(), first);
    EXPECT_EQ(room.te.Scenes().FindObjectsOfType<WeatherManager>(true).size(), 1u);
}

TEST(SceneryWeather, TheRoomSetUpPlaysTheRainAmbienceThroughTheManager) {
    struct Ear : NullAudio {
        std::string ambience;
        void PlayAmbience(const AudioEventRef& e, float) override { ambience = e.path; }
    } ear;
    WeatherRoom room("Sky", 2);
    // Registered after the room is built, so an ambience asked for during set-up does not reach
    // this ear. The path checked below can come from the direct call alone.
    Registered<AudioService> r(ear);
    room.weather->PlayRainAmbience(1);
    EXPECT_EQ(ear.ambience, "event:/Ambience/Rain");
}

} // namespace
} // namespace velmo::test
