// The rainy hill of the demo town through the real engine: up the signpost path beside the street's lamp
// it rains hard (weather level 2) under rain clouds and cloud strips; the first flash comes 10 s after
// the rain starts and its thunder 0.65 s later; the ranges behind the hill shift as the camera moves and
// stand right at once when the boy arrives. Back in the street it is dry again. The script is
// tests/fixtures/demo-runs/rain-hill.txt.
#include "engine/audio/AudioSystem.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scenery/CloudManager.h"
#include "game/scenery/WeatherManager.h"
#include "game/world/PlayerController.h"
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <functional>

namespace velmo::test {
namespace {

constexpr float DT = 1.0f / 60.0f;

struct Hill {
    std::unique_ptr<TestEngine> te;
    explicit Hill(const char* script = "rain-hill.txt") {
        EngineSetupOptions options;
        std::string error;
        EXPECT_TRUE(options.script.Load(FixtureDir("demo-runs") / script, error)) << error;
        te = std::make_unique<TestEngine>(std::filesystem::path(VELMO_CONTENT_DIR), std::move(options));
        EXPECT_TRUE(te->Scenes().LoadScene("Boot"));
    }
    int64_t StepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return Time::frameCount;
            te->Step(1, DT);
        }
        return done() ? Time::frameCount : -1;
    }
    GameObject* Find(const char* path) { return te->Scenes().Find(path); }
};

TEST(AppWeatherDemo, TheHillRainsHardFlashesAtTenSecondsAndThundersAfter) {
    Hill hill;
    const int64_t rain = hill.StepUntil([] { return LogCapture::Contains("Up the hill it starts to rain"); });
    ASSERT_GT(rain, 0);
    ASSERT_GT(hill.StepUntil([] { return LogCapture::Contains("Arrived in 'Hill'"); }), 0);
    WeatherManager* weather = WeatherManager::Instance();
    ASSERT_TRUE(weather);
    EXPECT_EQ(weather->Level(), WeatherManager::WEATHER_LEVEL_RAINHEAVY);
    EXPECT_TRUE(weather->Shown());
    EXPECT_TRUE(hill.Find("Weather/Rain")->ActiveInHierarchy());
    EXPECT_TRUE(hill.Find("Weather/CloudContainer/Strip1")->ActiveInHierarchy());
    EXPECT_EQ(weather->cloudManagerRain->UsedList().size(), 5u);
    EXPECT_TRUE(weather->cloudManagerNormal->UsedList().empty());
    // The room's sky was dressed while the room was still being set up.
    EXPECT_EQ(hill.Find("World/Sky")->GetComponent<SpriteRenderer>()->sprite, weather->skyRainHeavy);

    struct Ear : NullAudio {
        int64_t thunder = -1;
        void PlayOneShot(const std::string& path) override {
            if (path == WeatherManager::THUNDER_EVENT && thunder < 0) thunder = Time::frameCount;
        }
    } ear;
    Registered<AudioService> listening(ear);
    GameObject* bolt = weather->lightningAnimator->gameObject();
    const int64_t flash = hill.StepUntil([&] { return bolt->ActiveSelf(); }, 900);
    ASSERT_GT(flash, 0);
    EXPECT_NEAR(static_cast<double>(flash - rain), 600, 2) << "10 s after the rain started";
    hill.StepUntil([&] { return ear.thunder >= 0; }, 120);
    EXPECT_NEAR(static_cast<double>(ear.thunder - flash), 39, 1) << "0.65 s after the flash";
}

TEST(AppWeatherDemo, TheRangesBehindTheHillShiftAgainstTheCameraAndStandRightOnArrival) {
    Hill hill;
    ASSERT_GT(hill.StepUntil([] { return LogCapture::Contains("Arrived in 'Hill'"); }), 0);
    Camera* cam = Camera::Main();
    ASSERT_TRUE(cam);
    GameObject* far = hill.Find("World/FarHills");
    GameObject* hills = hill.Find("World/Hills");
    ASSERT_TRUE(far && hills);
    auto camX = [&] { return cam->transform().Position().x; };
    // Placed at once for the camera near the room's left bound.
    EXPECT_LT(camX(), -6.5f);
    EXPECT_NEAR(far->transform.Position().x, 0.5f * camX(), 1e-3f);
    EXPECT_NEAR(hills->transform.Position().x, 0.25f * camX(), 1e-3f);
    const float before = far->transform.Position().x;
    const float cartX = hill.Find("FarCart")->transform.Position().x;
    const Vec3 moth = hill.Find("Moth")->transform.Position();
    ASSERT_GT(hill.StepUntil([] { return Time::frameCount >= 1500; }), 0);
    EXPECT_GT(camX(), -4) << "the camera followed the boy to the right";
    EXPECT_NEAR(far->transform.Position().x, 0.5f * camX(), 1e-3f);
    EXPECT_GT(far->transform.Position().x, before);
    // The props keep going on their own: the cart crawls along, the moth flutters about.
    EXPECT_GT(hill.Find("FarCart")->transform.Position().x, cartX);
    EXPECT_NE(hill.Find("Moth")->transform.Position(), moth);
    EXPECT_LT(Vec3::Distance(hill.Find("Moth")->transform.Position(), moth), 2.0f);
    // The sky and the cloud strips go where the camera goes.
    EXPECT_NEAR(hill.Find("World/Sky")->transform.Position().x, camX(), 1e-3f);
    EXPECT_NEAR(hill.Find("Weather/CloudContainer")->transform.Position().x, camX(), 0.05f);
}

// The hill's scarecrow: Z rattles it (a shake that ends where it stood) and its crow flies off at a steady
// speed, facing the way it flies, then glides back onto the scarecrow's arm
// (tests/fixtures/demo-runs/scarecrow.txt).
TEST(AppWeatherDemo, TheScarecrowRattlesAndItsCrowFliesOffAndBack) {
    Hill hill("scarecrow.txt");
    ASSERT_GT(hill.StepUntil([] { return LogCapture::Contains("The scarecrow rattles in the wind"); }, 1500),
              0);
    GameObject* crow = hill.Find("Crow");
    GameObject* scarecrow = hill.Find("Scarecrow");
    ASSERT_TRUE(crow && scarecrow);
    const Vec3 perch = crow->transform.Position();
    const Vec3 stand = scarecrow->transform.Position();
    // The boy steps back from it, walking, and stands idle once there (the block did not wait for him).
    PlayerController* boy = PlayerController::Instance();
    ASSERT_TRUE(boy);
    const float boyX = boy->transform().Position().x;
    hill.te->Step(2, DT);
    EXPECT_TRUE(boy->gameObject()->GetComponent<Animator>()->IsInState("walk"));
    hill.te->Step(58, DT);
    EXPECT_NEAR(boy->transform().Position().x, boyX - 0.8f, 1e-3f);
    EXPECT_TRUE(boy->gameObject()->GetComponent<Animator>()->IsInState("idle"));
    // A second into the flight at 3 units a second, up and to the left.
    EXPECT_NEAR(Vec3::Distance(crow->transform.Position(), perch), 3.0f, 0.1f);
    EXPECT_TRUE(crow->GetComponent<SpriteRenderer>()->flipX) << "facing the way it flies";
    EXPECT_EQ(scarecrow->transform.Position(), stand) << "the shake ended where it stood";
    ASSERT_GT(hill.StepUntil([] { return LogCapture::Contains("The crow is back on the scarecrow"); }, 400),
              0);
    EXPECT_NEAR(crow->transform.Position().x, perch.x, 1e-3f);
    EXPECT_NEAR(crow->transform.Position().y, perch.y, 1e-3f);
    EXPECT_FALSE(crow->GetComponent<SpriteRenderer>()->flipX);
}

} // namespace
} // namespace velmo::test
