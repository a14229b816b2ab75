/*
 * Checks how time scale, play time, the game reset and the platform override behave while fakes
 * stand in for the services they ask. The fixture starts an engine, registers a pause menu, an
 * interaction wheel and a book menu, and hands out their open flags, so a test opens a menu by
 * setting a bool. TimeManager and VelmoMainManager then read those flags through the registered
 * services. The reset test registers one recorder for six services and compares the order of the
 * calls it receives.
 */
#include "support/HeldSceneChange.h"
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "game/core/TimeManager.h"
#include "game/core/VelmoMainManager.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::test;

namespace {
struct GameState : ::testing::Test {
    // Members are built in this order and destroyed in reverse. The engine comes first because
    // services are registered with the context of a running engine, and the fakes come before the
    // registrations that refer to them.
    TestEngine te{"core"};
    NullPauseMenu pause;
    NullWheel wheelMenu;
    NullBookMenu bookMenu;
    Registered<PauseMenuService> r1{pause};
    Registered<InteractionMenuService> r2{wheelMenu};
    Registered<BookMenuService> r3{bookMenu};
    // References into the fakes, so setting one here is what the code under test sees when it asks
    // the service.
    bool &pauseMenu = pause.open, &wheel = wheelMenu.open, &book = bookMenu.open;
    GameState() { te.Scenes().LoadScene("Empty"); }
};
} // namespace

TEST_F(GameState, TimeScaleIsTheProductOfTheTwoMultipliers) {
    TimeManager& tm = TimeManager::Instance();
    // The wheel closes while the pause menu is open: main stays 0 because the rule still holds.
    pauseMenu = true;
    tm.SetMainTimeScaleMultiplier(0);
    wheel = true;
    tm.SetSecondaryTimeScaleMultiplier(0);
    wheel = false;
    // The product is now 0 x 1. Main may not go back to 1 below, since the open pause menu still
    // asks for a pause.
    tm.SetSecondaryTimeScaleMultiplier(1);
    if (!VelmoMainManager::NeedToPauseGame()) tm.SetMainTimeScaleMultiplier(1);
    EXPECT_EQ(Time::timeScale, 0.0f);
    // A flowchart slows time while the book is open; it shows once the book closes.
    pauseMenu = false;
    book = true;
    // Main is still 0 from the start of the test, so 0 x 0.5 stays 0 until main is set to 1, and
    // then the stored 0.5 shows.
    tm.SetSecondaryTimeScaleMultiplier(0.5f);
    EXPECT_EQ(Time::timeScale, 0.0f);
    book = false;
    tm.SetMainTimeScaleMultiplier(1);
    EXPECT_EQ(Time::timeScale, 0.5f);
    tm.SetSecondaryTimeScaleMultiplier(-2); // never below zero
    EXPECT_EQ(Time::timeScale, 0.0f);
    tm.Reset();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(&TimeManager::Instance(), &tm);
    // Living in the kept scene lets the manager outlast a change of scene.
    EXPECT_EQ(tm.gameObject()->GetScene(), te.Scenes().KeptScene());
}

TEST_F(GameState, PlayTimeRunsOnlyInGameAndUnpaused) {
    VelmoMainManager::SetInitialized();
    EXPECT_TRUE(LogCapture::Contains("Initialized"));
    VelmoMainManager::ResetGame(true, false);
    SessionData* s = VelmoMainManager::CurrentSessionData();
    ASSERT_NE(s, nullptr);
    // 60 frames count as one second, so one frame adds a sixtieth.
    te.Step(60); // created before the first frame: it counts from frame 1
    EXPECT_NEAR(s->playTime, 1.0f, 1e-4);
    // Each menu alone has to stop the clock. With the scene change and the time out of game, 150
    // frames pass here that would add 2.5 seconds if they counted.
    for (bool* flag : {&pauseMenu, &wheel, &book}) {
        *flag = true;
        te.Step(30);
        *flag = false;
    }
    {
        HeldSceneChange loading;
        te.Step(30);
        loading.End();
    }
    te.Step(); // the held loader goes at the end of this frame, before time is counted again
    VelmoMainManager::SetIsIngame(false);
    te.Step(30);
    VelmoMainManager::SetIsIngame(true);
    EXPECT_NEAR(s->playTime, 1.0f, 1e-4);
    Time::timeScale = 0; // play time is unscaled
    te.Step(60);
    EXPECT_NEAR(s->playTime, 2.0f, 1e-4);
}

TEST_F(GameState, ResetRunsInItsOrder) {
    std::vector<std::string> order;
    // One object plays six services, so their calls land in a single list and their order can be
    // compared.
    struct Recorder : NullProgress, NullCamera, NullCompanions, NullCodeLock, NullDialogue, NullWheel {
        std::vector<std::string>& order;
        explicit Recorder(std::vector<std::string>& o) : order(o) {}
        void InitStartingItems(SessionData&) override { order.push_back("items"); }
        void Reset() override { order.push_back("camera"); }
        void ResetFollower() override { order.push_back("follower"); }
        void ResetNavigator() override { order.push_back("navigator"); }
        // The label depends on the time scale at the moment of the call. The test sets it to 0
        // beforehand, so the longer label proves that time was reset before the code lock was
        // hidden.
        void Hide() override { order.push_back(Time::timeScale == 1 ? "codelock(time reset)" : "codelock"); }
        void HideChoiceBox() override { order.push_back("choice"); }
        void Close() override { order.push_back("wheel"); }
    } rec(order);
    Registered<ProgressService> p{rec};
    Registered<CameraService> c{rec};
    Registered<CompanionService> f{rec};
    Registered<CodeLockService> l{rec};
    Registered<DialogueService> d{rec};
    // The newest registration answers, so this takes the place of the fixture's wheel until the
    // test ends.
    Registered<InteractionMenuService> w{rec};
    TimeManager::Instance().SetMainTimeScaleMultiplier(0);
    VelmoMainManager::ResetGame(true, true);
    EXPECT_EQ(order, (std::vector<std::string>{"items", "camera", "follower", "navigator",
                                               "codelock(time reset)", "choice", "wheel"}));
    SessionData* kept = VelmoMainManager::CurrentSessionData();
    order.clear();
    // Without a new record the starting items are not handed out again, so the camera is now
    // first.
    VelmoMainManager::ResetGame(false, false); // keeps the record, still resets the rest
    EXPECT_EQ(VelmoMainManager::CurrentSessionData(), kept);
    EXPECT_EQ(order.front(), "camera");
}

TEST_F(GameState, PlatformOverrideCyclesButTheBuildStaysMobile) {
    using P = VelmoMainManager::Platform;
    // Six switches for five platforms: the last repeats the first and shows that the cycle wraps
    // after Pc.
    const std::optional<P> expected[] = {P::Playstation, P::Xbox, P::NintendoSwitch,
                                         P::Mobile,      P::Pc,   P::Playstation};
    for (auto e : expected) {
        VelmoMainManager::SwitchPlatformType();
        EXPECT_EQ(VelmoMainManager::OverridePlatform(), e);
        EXPECT_EQ(VelmoMainManager::GetCurrentPlatform(), P::Mobile);
    }
}
