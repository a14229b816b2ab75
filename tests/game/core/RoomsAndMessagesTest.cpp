// Gate and room set-up, the message broadcast, event assets, the contact trigger and the world commands.
#include "game/core/fallbacks/GlobalWeather.h"
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/flow/EventHandler.h"
#include "engine/flow/Flowchart.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/core/Gate.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/MapInfo.h"
#include "game/core/MirelMessage.h"
#include "game/core/SceneLoad.h"
#include "game/core/TimeManager.h"
#include "game/core/TonvekLoaderState.h"
#include "game/core/commands/MirelFarwild.h"
#include "game/core/commands/SetReadyToCallNextRandomEvent.h"
#include "game/core/services/GateInteractionService.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

std::string RunBlock(Scene* scene, const char* object, const char* block) {
    Flowchart* fc = scene->Find(object)->GetComponent<Flowchart>();
    return fc->ExecuteBlock(block) ? "ok" : "not started";
}

} // namespace

TEST(CoreGateSetup, AreasBecomeTravelOrSignInteractablesBySign) {
    TestEngine te("rooms-pipeline");
    ASSERT_TRUE(te.Scenes().LoadScene("Title"));
    std::vector<std::string> calls;
    struct Gates : GateInteractionService {
        std::vector<std::string>& calls;
        explicit Gates(std::vector<std::string>& c) : calls(c) {}
        void AddTravel(const GateTravelSetup& s) override {
            std::ostringstream o;
            o << "travel " << s.area->name << (s.onContact ? " contact" : " key")
              << " key=" << EnumName(s.key) << " to=" << s.destination.gateCounterId
              << " dir=" << EnumName(s.setDirection) << " sign=" << EnumName(s.signDirection);
            calls.push_back(o.str());
        }
        void AddSign(Gate&, GameObject& area, int icon) override {
            calls.push_back("sign " + area.name + " icon=" + std::to_string(icon));
        }
    } gates(calls);
    test::Registered<GateInteractionService> registered(gates);
    struct Case {
        bool collision, key;
        MoveSceneSignDirection sign;
        std::vector<std::string> expected;
    };
    using S = MoveSceneSignDirection;
    const Case cases[] = {
        {true,
         true,
         S::signLeft,
         {"travel Col contact key=Left to=7 dir=FLIP sign=signLeft", "sign Key icon=1"}},
        {false, true, S::signRight, {"sign Key icon=2"}},
        {false, true, S::signUp, {"travel Key key key=Up to=7 dir=FLIP sign=signUp"}},
        {true,
         true,
         S::signDown,
         {"travel Col contact key=Down to=7 dir=FLIP sign=signDown",
          "travel Key key key=Down to=7 dir=FLIP sign=signDown"}},
        {false, false, S::signUp, {}},
    };
    for (const Case& c : cases) {
        calls.clear();
        GameObject* go = te.Scenes().CreateGameObject("Gate");
        go->SetActive(false);
        auto area = [&](const char* name) {
            GameObject* a = te.Scenes().CreateGameObject(name, go);
            auto* box = a->AddComponent<BoxCollider>();
            box->isTrigger = true;
            return box;
        };
        Gate* gate = go->AddComponent<Gate>();
        if (c.collision) gate->collisionArea = area("Col");
        if (c.key) gate->keyArea = area("Key");
        gate->signDirection = c.sign;
        gate->setDirection = MoveSceneDirection::FLIP;
        gate->targetGateReferenceToMove.gateCounterId = 7;
        gate->spawnPosition = {1.5f, 0};
        go->SetActive(true);
        EXPECT_EQ(calls, c.expected) << EnumName(c.sign);
        ASSERT_EQ(gate->navigatorPosition.size(), 1u);
        EXPECT_FLOAT_EQ(gate->navigatorPosition[0].x, 1.5f) << "a navigator walks to the spawn point";
    }
}

TEST(CoreGateSetup, ArrivalFacingFollowsTheGatesDirection) {
    using D = MoveSceneDirection;
    struct Case {
        D d;
        bool now, after;
    };
    const Case cases[] = {{D::SAME, true, true},   {D::SAME, false, false}, {D::LEFT, false, true},
                          {D::RIGHT, true, false}, {D::FLIP, true, false},  {D::FLIP, false, true}};
    for (const Case& c : cases)
        EXPECT_EQ(Gate::ArrivalFacingLeft(c.d, c.now), c.after) << EnumName(c.d) << c.now;
}

TEST(CoreGateSetup, AuthoringHelpersShapeTheExitAndNameItAfterItsDestination) {
    TestEngine te("rooms-pipeline");
    ASSERT_TRUE(te.Scenes().LoadScene("Title"));
    Gate* gate = te.Scenes().CreateGameObject("G")->AddComponent<Gate>();
    gate->gateReference.gateCounterId = 0;
    gate->MakeLeftGate();
    EXPECT_FLOAT_EQ(gate->collisionArea->size.x, 0.25f);
    EXPECT_FLOAT_EQ(gate->keyArea->size.x, 0.5f);
    EXPECT_FLOAT_EQ(gate->keyArea->gameObject()->transform.localPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(gate->spawnPositionRight.x, 1);
    gate->MakeRightGate();
    EXPECT_FLOAT_EQ(gate->keyArea->gameObject()->transform.localPosition.x, -0.5f);
    EXPECT_FLOAT_EQ(gate->spawnPosition.x, -1);
    gate->MakeCenterGate();
    EXPECT_FALSE(gate->collisionArea);
    EXPECT_FLOAT_EQ(gate->keyArea->size.x, 0.3f);
    EXPECT_FLOAT_EQ(gate->spawnPositionLeft.x, -0.5f);
    EXPECT_FLOAT_EQ(gate->spawnPositionRight.x, 0.5f);
    gate->SetTargetGateToMoveAutomatically();
    EXPECT_EQ(gate->targetGateReferenceToMove.gateCounterId, 2);
    gate->RenameGate();
    EXPECT_EQ(gate->gameObject()->name, "GateToHouse");
}

TEST(CoreRoomSetup, WeatherDecidesTheRoomsMusicAmbienceAndNotSunnyObjects) {
    struct Case {
        int weather;
        bool canChangeBgm;
        std::vector<std::string> expected;
        bool sunOn;
    };
    const std::vector<std::string> sunny = {"bgm event:/Music/Room 0.70", "param Intensity 0.50",
                                            "ambience event:/Amb/Room 0.70"};
    const std::vector<std::string> rain = {"rain 1.00", "stop bgm"};
    const Case cases[] = {
        {0, true, sunny, true},  {1, true, rain, false},  {2, true, rain, false},
        {3, true, sunny, false}, {4, true, sunny, false}, {0, false, {"ambience event:/Amb/Room 0.70"}, true},
    };
    for (const Case& c : cases) {
        TestEngine te("rooms-pipeline");
        std::vector<std::string> calls;
        auto rec = [&](std::string what, float v) {
            char buf[16];
            std::snprintf(buf, sizeof buf, " %.2f", v);
            calls.push_back(what + buf);
        };
        bool visible = true;
        struct Fake : test::NullAudio, test::NullWeather, test::NullPlayer {
            std::function<void(std::string, float)> rec;
            std::vector<std::string>* calls = nullptr;
            bool* visible = nullptr;
            void PlayBGM(const AudioEventRef& e, float v) override { rec("bgm " + e.path, v); }
            void ChangeBGMParameter(const std::string& n, float v) override { rec("param " + n, v); }
            void PlayAmbience(const AudioEventRef& e, float v) override { rec("ambience " + e.path, v); }
            void PlayRainAmbience(float v) override { rec("rain", v); }
            void StopBGM() override { calls->push_back("stop bgm"); }
            void SetVisible(bool v) override { *visible = v; }
        } fake;
        fake.rec = rec;
        fake.calls = &calls;
        fake.visible = &visible;
        fake.level = c.weather;
        test::Registered<AudioService> r1(fake);
        test::Registered<WeatherService> r2(fake);
        test::Registered<PlayerService> r3(fake);
        ASSERT_TRUE(te.Scenes().LoadScene("Loader"));
        te.Step();
        TonvekLoaderState::Loaded() = false;
        // A change is running while the room wakes: it stays silent until the change is over.
        SceneLoadSetting s;
        s.sceneName = "Sound";
        ASSERT_TRUE(SceneLoad::MoveScene(s, false));
        MapInfo::CanChangeBgm() = c.canChangeBgm; // as an audio command during the change would
        while (SceneLoad::Instance()->IsLoading()) {
            EXPECT_TRUE(calls.empty()) << "sound during the change";
            te.Step();
        }
        te.Step(3);
        // The ambience waits for the audio banks.
        if (!calls.empty() && calls.back().starts_with("ambience"))
            ADD_FAILURE() << "ambience before the banks";
        TonvekLoaderState::Loaded() = true;
        te.Step(2);
        EXPECT_EQ(calls, c.expected) << "weather " << c.weather;
        Scene* room = te.Scenes().GetActiveScene();
        EXPECT_EQ(room->Find("Sun")->ActiveSelf(), c.sunOn) << "weather " << c.weather;
        EXPECT_FALSE(visible) << "showZuzu false hides the player";
        VelmoMainCamera* cam = VelmoMainCamera::Instance();
        EXPECT_FLOAT_EQ(cam->minX, -3);
        EXPECT_FLOAT_EQ(cam->maxX, 6);
        EXPECT_FLOAT_EQ(cam->transform().Position().y, 1.5f);
    }
}

TEST(CoreMessages, BroadcastMatchesWithoutCaseReachesEveryActiveHandlerAndSurvivesChanges) {
    TestEngine te("rooms-pipeline");
    Scene* s = te.Scenes().LoadScene("Messages");
    ASSERT_TRUE(s);
    te.Step();
    struct Case {
        const char* message;
        bool taken;
    };
    const Case cases[] = {{"goto_park", true}, {"GoTo_Park ", false}, {"", false}, {"Nothing", false}};
    for (const Case& c : cases) {
        LogCapture::Clear();
        EXPECT_EQ(MirelMessage::BroadcastMirelMessage(c.message), c.taken) << "'" << c.message << "'";
        te.Step();
        EXPECT_EQ(LogCapture::Contains("A park"), c.taken);
        EXPECT_EQ(LogCapture::Contains("B park"), c.taken) << "both handlers start";
        EXPECT_FALSE(LogCapture::Contains("Off park")) << "an inactive object hears nothing";
        EXPECT_FALSE(LogCapture::Contains("B empty")) << "an empty name takes nothing";
    }
    // A's block switches C off before C's turn: C is not called, and the result still says taken.
    LogCapture::Clear();
    EXPECT_TRUE(MirelMessage::BroadcastMirelMessage("KILL"));
    te.Step();
    EXPECT_TRUE(LogCapture::Contains("A killed C"));
    EXPECT_FALSE(LogCapture::Contains("C heard kill"));
    EXPECT_FALSE(s->Find("C")->ActiveSelf());
}

TEST(CoreMessages, EventAssetsWakeOnlyTheirOwnHandlersInEveryScene) {
    TestEngine te("rooms-pipeline");
    Scene* s = te.Scenes().LoadScene("Messages");
    ASSERT_TRUE(te.Scenes().LoadScene("Echo", LoadSceneMode::Additive));
    te.Step();
    EXPECT_EQ(RunBlock(s, "Events", "Ring"), "ok");
    te.Step();
    EXPECT_TRUE(LogCapture::Contains("bell here"));
    EXPECT_TRUE(LogCapture::Contains("bell there"));
    EXPECT_FALSE(LogCapture::Contains("horn here"));
    std::vector<EventHandler*> handlers = s->Find("Events")->GetComponent<Flowchart>()->EventHandlers();
    EXPECT_EQ(handlers[0]->GetSummary(), "Bell_Raised");

    std::string error;
    EXPECT_FALSE(te.Scenes().LoadScene("BadRaise", LoadSceneMode::Additive, &error));
    EXPECT_NE(error.find("needs a 'target' event asset"), std::string::npos) << error;
}

TEST(CoreMessages, TheContactTriggerSpeaksOnlyForItsCollider) {
    TestEngine te("rooms-pipeline");
    ASSERT_TRUE(te.Scenes().LoadScene("Messages"));
    te.Step(20); // the cat (from x = -1) has crossed the door, the walker (from -3) not yet
    EXPECT_FALSE(LogCapture::Contains("door touched"));
    te.Step(40);
    EXPECT_EQ(LogCapture::Count("door touched"), 1);
}

TEST(CoreMessages, TheContactTriggerTakesATagWhenNoColliderIsNamed) {
    TestEngine te("rooms-pipeline");
    ASSERT_TRUE(te.Scenes().LoadScene("Messages"));
    te.Step(120); // the tagged cat and the untagged walker have both crossed the pet gate
    EXPECT_EQ(LogCapture::Count("pet gate crossed"), 1);
}

TEST(CoreWorldCommands, TimeWeatherPauseTouchAndRandomEvents) {
    TestEngine te("rooms-pipeline");
    Scene* s = te.Scenes().LoadScene("Messages");
    te.Step();
    std::vector<std::string> calls;
    std::vector<float> waits;
    // Stands in for the pause menu, the touch overlay, the weather and the random events; the weather's
    // level stays the story's (the global variable), as it is without a weather manager.
    struct World : test::NullPauseMenu, test::NullTouchOverlay, GlobalWeather, RandomEventService {
        std::vector<std::string>& calls;
        std::vector<float>& waits;
        World(std::vector<std::string>& c, std::vector<float>& w) : calls(c), waits(w) {}
        void SetEnableToOpen(bool e) override { calls.push_back(std::string("pause ") + (e ? "on" : "off")); }
        void SetVisible(bool v) override { calls.push_back(std::string("touch ") + (v ? "on" : "off")); }
        void SetActive(bool v) override { calls.push_back(std::string("weather ") + (v ? "on" : "off")); }
        void Rebuild() override { calls.push_back("rebuild"); }
        std::optional<std::pair<float, float>> Range(GameObject& go) const override {
            if (go.name == "A") return std::make_pair(10.0f, 11.0f);
            return std::nullopt;
        }
        void SetWait(GameObject&, float w) override { waits.push_back(w); }
    } world(calls, waits);
    test::Registered<PauseMenuService> r1(world);
    test::Registered<TouchOverlayService> r2(world);
    test::Registered<WeatherService> r3(world);
    test::Registered<RandomEventService> r4(world);

    // The secondary multiplier is held under a closed main one, and never goes below zero.
    TimeManager::Instance().SetMainTimeScaleMultiplier(0);
    RunBlock(s, "World", "Slow");
    te.Step();
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    TimeManager::Instance().SetMainTimeScaleMultiplier(1);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    RunBlock(s, "World", "Backwards");
    te.Step();
    EXPECT_FLOAT_EQ(Time::timeScale, 0);
    TimeManager::Instance().Reset();

    RunBlock(s, "World", "Rain");
    RunBlock(s, "World", "NoPause");
    te.Step();
    EXPECT_EQ(GlobalFlowchart::Existing()->GetIntegerVariable("general_weatherLevel"), 2);
    EXPECT_EQ(velmo::Service<WeatherService>("test")->Level(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"rebuild", "pause off", "touch off", "weather on"}));

    // The first command has no runner of its own (an authoring error); the second uses A's own range.
    RunBlock(s, "World", "Random");
    te.Step();
    EXPECT_TRUE(LogCapture::Contains("no random-event runner on 'World'"));
    ASSERT_EQ(waits.size(), 1u);
    EXPECT_GE(waits[0], 10);
    EXPECT_LE(waits[0], 11);
    SetReadyToCallNextRandomEvent r;
    r.overrideWaitTimer = true;
    r.minWaitTimer = 1.5f;
    r.maxWaitTimer = 2;
    EXPECT_EQ(r.GetSummary(), "Min:1.5 Max:2");
}

TEST(CoreWorldCommands, TheModeSceneSwapReplacesTheActiveSceneAndGoesOn) {
    TestEngine te("rooms-pipeline");
    ASSERT_TRUE(te.Scenes().LoadScene("Farwild"));
    Scene* echo = te.Scenes().LoadScene("Echo", LoadSceneMode::Additive);
    te.Step();
    EXPECT_EQ(RunBlock(echo, "Echo", "Enter"), "ok");
    EXPECT_TRUE(MirelFarwild::Swapping());
    EXPECT_EQ(RunBlock(echo, "Echo", "Leave"), "ok");
    EXPECT_TRUE(LogCapture::Contains("refused while a scene change or another swap runs"));
    te.Step(8);
    EXPECT_TRUE(LogCapture::Contains("entered farwild"));
    EXPECT_EQ(te.Scenes().GetActiveScene()->Name(), "FarwildMode");
    EXPECT_EQ(te.Scenes().GetSceneByName("Farwild"), nullptr);
    LogCapture::Clear();
    EXPECT_EQ(RunBlock(echo, "Echo", "Leave"), "ok");
    te.Step(8);
    EXPECT_TRUE(LogCapture::Contains("left farwild"));
    EXPECT_EQ(te.Scenes().GetActiveScene()->Name(), "Farwild");
}
