#include "support/TestEngine.h"

#include "game/core/TimeManager.h"
#include "game/core/VelmoMainManager.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

namespace {
struct GameState : ::testing::Test {
    TestEngine te{"core"};
    bool pauseMenu = false, wheel = false, book = false, loading = false;
    GameState() {
        VelmoMainManager::ResetStatics();
        auto& h = VelmoMainManager::GetHooks();
        h = {};
        h.pauseMenuOpen = [this] { return pauseMenu; };
        h.interactionMenuOpen = [this] { return wheel; };
        h.bookMenuOpen = [this] { return book; };
        h.sceneLoading = [this] { return loading; };
        te.Scenes().LoadScene("Empty");
    }
    ~GameState() override {
        VelmoMainManager::GetHooks() = {};
        VelmoMainManager::ResetStatics();
    }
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
    tm.SetSecondaryTimeScaleMultiplier(1);
    if (!VelmoMainManager::NeedToPauseGame()) tm.SetMainTimeScaleMultiplier(1);
    EXPECT_EQ(Time::timeScale, 0.0f);
    // A flowchart slows time while the book is open; it shows once the book closes.
    pauseMenu = false;
    book = true;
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
    EXPECT_EQ(tm.gameObject()->GetScene(), te.Scenes().KeptScene());
}

TEST_F(GameState, PlayTimeRunsOnlyInGameAndUnpaused) {
    VelmoMainManager::SetInitialized();
    EXPECT_TRUE(LogCapture::Contains("Initialized"));
    VelmoMainManager::ResetGame(true, false);
    SessionData* s = VelmoMainManager::CurrentSessionData();
    ASSERT_NE(s, nullptr);
    te.Step(60); // created before the first frame: it counts from frame 1
    EXPECT_NEAR(s->playTime, 1.0f, 1e-4);
    for (bool* flag : {&pauseMenu, &wheel, &book, &loading}) {
        *flag = true;
        te.Step(30);
        *flag = false;
    }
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
    auto& h = VelmoMainManager::GetHooks();
    auto rec = [&](const char* name) { return [&order, name] { order.push_back(name); }; };
    h.initStartingItems = [&](SessionData&) { order.push_back("items"); };
    h.resetUniversalVariables = rec("universal");
    h.stopAllFlowcharts = rec("stop");
    h.resetGlobalFlowchart = rec("global");
    h.resetCamera = rec("camera");
    h.resetBlockedGates = rec("gates");
    h.resetFollower = rec("follower");
    h.resetNavigator = rec("navigator");
    h.hideCodeLock = [&] { order.push_back(Time::timeScale == 1 ? "codelock(time reset)" : "codelock"); };
    h.hideChoiceBox = rec("choice");
    h.closeInteractionMenu = rec("wheel");
    TimeManager::Instance().SetMainTimeScaleMultiplier(0);
    VelmoMainManager::ResetGame(true, true);
    EXPECT_EQ(order,
              (std::vector<std::string>{"items", "universal", "stop", "global", "camera", "gates", "follower",
                                        "navigator", "codelock(time reset)", "choice", "wheel"}));
    SessionData* kept = VelmoMainManager::CurrentSessionData();
    order.clear();
    VelmoMainManager::ResetGame(false,
                                false); // keeps the record and universal values, still stops flowcharts
    EXPECT_EQ(VelmoMainManager::CurrentSessionData(), kept);
    EXPECT_EQ(order.front(), "stop");
}

TEST_F(GameState, PlatformOverrideCyclesButTheBuildStaysMobile) {
    using P = VelmoMainManager::Platform;
    const std::optional<P> expected[] = {P::Playstation, P::Xbox, P::NintendoSwitch,
                                         P::Mobile,      P::Pc,   P::Playstation};
    for (auto e : expected) {
        VelmoMainManager::SwitchPlatformType();
        EXPECT_EQ(VelmoMainManager::OverridePlatform(), e);
        EXPECT_EQ(VelmoMainManager::GetCurrentPlatform(), P::Mobile);
    }
}
