#include "AudioManagerRig.h"
#include "support/HeldSceneChange.h"

#include "game/audio/TonvekParameterVolumeModifierFromDistance.h"
#include "game/audio/VelmoMainSoundListener.h"

#include <cmath>

using namespace velmo;
using namespace velmo::test;

namespace {
using Setting = TonvekSettingParameterVolumeFromDistanceSetting;

TonvekParameterVolumeModifierFromDistance* MakeModifier(ManagerRig& r, float x, float low, float high,
                                                        Setting setting) {
    GameObject* go = r.te.Scenes().CreateGameObject("Modifier");
    go->transform.SetPosition({x, 5, 0});
    auto* m = go->AddComponent<TonvekParameterVolumeModifierFromDistance>();
    m->lowDistance = low;
    m->highDistance = high;
    m->setting = setting;
    return m;
}
} // namespace

TEST(AudioManagerDistance, TheModifierRampsFromLowDistanceAndClamps) {
    ManagerRig r;
    r.WaitForBanks();
    GameObject* player = r.MakePlayer({0, 0, 0});
    struct Case {
        float low, high;
        Setting setting;
        float playerX;
        float expected;
    };
    const Case cases[] = {
        {2, 10, Setting::nearestStronger, 0, 1},
        {2, 10, Setting::nearestStronger, 2, 1},
        {2, 10, Setting::nearestStronger, 7, 0.5f},
        {2, 10, Setting::nearestStronger, -7, 0.5f},
        {2, 10, Setting::nearestStronger, 12, 0},
        {2, 10, Setting::nearestStronger, 40, 0},
        {2, 10, Setting::nearestWeakest, 0, 0},
        {2, 10, Setting::nearestWeakest, 7, 0.5f},
        {2, 10, Setting::nearestWeakest, 20, 1},
        // A zero-length ramp is a step at lowDistance.
        {2, 0, Setting::nearestStronger, 1, 1},
        {2, 0, Setting::nearestStronger, 3, 0},
        {0, 0, Setting::nearestWeakest, 0, 0},
        {0, 0, Setting::nearestWeakest, 0.5f, 1},
    };
    auto* m = MakeModifier(r, 0, 0, 0, Setting::nearestStronger);
    m->transform().SetPosition({0, 3, 0});
    for (const Case& c : cases) {
        m->lowDistance = c.low;
        m->highDistance = c.high;
        m->setting = c.setting;
        player->transform.SetPosition({c.playerX, -1, 0});
        EXPECT_NEAR(m->GetVolumeModifier(), c.expected, 1e-5f)
            << "low " << c.low << " high " << c.high << " x " << c.playerX;
    }

    // Without a player (no hook, or the player gone) the music is left as it is.
    r.te.engine().Destroy(player);
    r.te.Step();
    EXPECT_FLOAT_EQ(m->GetVolumeModifier(), 1);
    r.RemovePlayer();
    m->highDistance = 0;
    EXPECT_FLOAT_EQ(m->GetVolumeModifier(), 1);
}

TEST(AudioManagerDistance, TheMusicVolumeParameterIsTheModifiersMeanEachFrame) {
    ManagerRig r;
    r.WaitForBanks();
    r.MakePlayer({0, 0, 0});
    r.am->PlayBGM(TONE, 1);

    // None: 1 every frame, whatever was set in between.
    r.am->ChangeBGMParameter("Volume", 0.3f);
    r.te.Step();
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Parameter("Volume"), 1);
    EXPECT_FLOAT_EQ(r.am->bgmVolumeParameter, 1);

    MakeModifier(r, 2, 0, 10, Setting::nearestWeakest);
    auto* far = MakeModifier(r, 6, 0, 10, Setting::nearestWeakest);
    r.te.Step();
    EXPECT_NEAR(r.am->bgmInstance.Parameter("Volume"), 0.4f, 1e-5f);
    EXPECT_NEAR(r.am->bgmVolumeParameter, 0.4f, 1e-5f);
    // The parameter reaches the mix: "Volume" drives the gain.
    r.te.Step();
    EXPECT_NEAR(r.rec->Voice(r.am->bgmInstance.State()->voice)->gain, 0.4f, 1e-3f);

    far->gameObject()->SetActive(false);
    r.te.Step();
    EXPECT_NEAR(r.am->bgmInstance.Parameter("Volume"), 0.2f, 1e-5f);

    // While a scene loads the rule stands still.
    HeldSceneChange loading;
    r.am->ChangeBGMParameter("Volume", 0.9f);
    r.te.Step(3);
    EXPECT_FLOAT_EQ(r.am->bgmInstance.Parameter("Volume"), 0.9f);
}

TEST(AudioManagerListener, FollowsItsTargetThenThePlayerNearTheCameraElseGlidesToTheCamera) {
    ManagerRig r; // its camera stands at (0, 0, -10)
    r.WaitForBanks();
    GameObject* go = r.te.Scenes().CreateGameObject("Listener");
    go->transform.SetPosition({5, 5, -3});
    auto* listener = go->AddComponent<VelmoMainSoundListener>();
    ASSERT_EQ(VelmoMainSoundListener::Instance(), listener);
    auto at = [&] { return go->transform.Position(); };
    auto heard = [&] { return r.audio->ListenerPosition(); };

    // No player, no target: 30 % of the way to the camera's x and y each frame; z stays.
    r.te.Step();
    EXPECT_NEAR(at().x, 3.5f, 1e-4f);
    EXPECT_NEAR(at().y, 3.5f, 1e-4f);
    EXPECT_FLOAT_EQ(at().z, -3);
    EXPECT_NEAR(heard().x, 3.5f, 1e-4f);

    GameObject* player = r.MakePlayer({4.2f, 1, 0});
    r.te.Step();
    EXPECT_FLOAT_EQ(at().x, 4.2f);
    EXPECT_FLOAT_EQ(at().z, 0);
    EXPECT_FLOAT_EQ(heard().y, 1);

    // At 4.23 units the player no longer counts; inactive neither.
    player->transform.SetPosition({-4.23f, 1, 0});
    r.te.Step();
    EXPECT_NEAR(at().x, 4.2f * 0.7f, 1e-4f);
    EXPECT_NEAR(at().y, 0.7f, 1e-4f);
    player->transform.SetPosition({1, 1, 0});
    player->SetActive(false);
    r.te.Step();
    EXPECT_NEAR(at().x, 4.2f * 0.7f * 0.7f, 1e-4f);

    // A followed object wins wherever it is; only that object can clear itself.
    GameObject* npc = r.te.Scenes().CreateGameObject("Npc");
    npc->transform.SetPosition({30, 2, 1});
    player->SetActive(true);
    listener->SetToFollowObject(npc);
    r.te.Step();
    EXPECT_FLOAT_EQ(at().x, 30);
    listener->SetToNotFollowObject(player);
    r.te.Step();
    EXPECT_FLOAT_EQ(at().x, 30);
    listener->SetToNotFollowObject(npc);
    r.te.Step();
    EXPECT_FLOAT_EQ(at().x, 1) << "back on the player near the camera";

    // A second listener removes itself.
    GameObject* other = r.te.Scenes().CreateGameObject("Listener2");
    other->AddComponent<VelmoMainSoundListener>();
    r.te.Step();
    EXPECT_EQ(VelmoMainSoundListener::Instance(), listener);
    EXPECT_FALSE(r.te.Scenes().Find("Listener2"));
}
