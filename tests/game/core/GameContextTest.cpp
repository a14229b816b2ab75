// One run of the game: its services, what a missing one says, and state that never outlives an engine.
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"

#include "engine/core/LogCapture.h"
#include "engine/flow/Flowchart.h"
#include "game/GameServices.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/fallbacks/TaggedPlayer.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string s;
    for (auto& n : names)
        s += (s.empty() ? "" : ", ") + n;
    return s;
}

// What the demo content leaves without an implementer once the town is reached; each subsystem built
// later takes its name off this list.
TEST(GameContext, TheDemoTownLeavesTheseServicesUnimplemented) {
    TestEngine te(std::filesystem::path(VELMO_CONTENT_DIR));
    ASSERT_TRUE(te.Scenes().LoadScene("Boot"));
    for (int f = 0; f < 1200 && !LogCapture::Contains("Arrived in 'Street'"); ++f)
        te.Step();
    ASSERT_TRUE(LogCapture::Contains("Arrived in 'Street'"));
    const std::vector<std::string> missing = GameContext::Current()->Unimplemented(GameServices{});
    std::printf("services without an implementer: %s\n", Joined(missing).c_str());
    EXPECT_EQ(missing, (std::vector<std::string>{"book menu", "debug panel", "dive", "pause menu",
                                                 "random events", "start-up screens"}));
}

TEST(GameContext, AMissingServiceIsNamedOncePerCallerThenItsFallbackAnswers) {
    TestEngine te("rooms-pipeline");
    Scene* s = te.Scenes().LoadScene("Messages");
    ASSERT_TRUE(s);
    te.Step();
    Flowchart* world = s->Find("World")->GetComponent<Flowchart>();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(world->ExecuteBlock("NoPause"));
        te.Step();
    }
    const char* pause =
        "no pause menu service: 'SetPauseEnability' in block 'NoPause' of flowchart 'World' ignored";
    EXPECT_EQ(LogCapture::Count(pause), 1) << "once per caller, however often it calls";
    EXPECT_EQ(LogCapture::Count("no touch overlay service: 'SetIngameTouchVisibility' in block 'NoPause'"),
              1);
    bool warned = false;
    for (auto& line : LogCapture::Lines())
        warned |= line.text == pause && line.level == LogLevel::Warning;
    EXPECT_TRUE(warned);

    // With a fallback the call still does what the game does without the subsystem, and says so: the
    // weather is the level the story set.
    ASSERT_TRUE(world->ExecuteBlock("Rain"));
    te.Step();
    auto* weather = Service<WeatherService>("'the test'");
    ASSERT_TRUE(weather);
    EXPECT_TRUE(LogCapture::Contains("no weather service: 'the test' uses the fallback"));
    EXPECT_EQ(weather->Level(), 2);
}

TEST(GameContext, TheNewestImplementerAnswersAndTheOneBeforeReturnsWhenItLeaves) {
    TestEngine te("rooms-pipeline");
    GameContext& c = *GameContext::Current();
    EXPECT_EQ(c.Find<PlayerService>(), nullptr);
    EXPECT_NE(dynamic_cast<TaggedPlayer*>(c.Get<PlayerService>("'the test'")), nullptr) << "the fallback";
    NullPlayer first, second;
    {
        Registered<PlayerService> a(first);
        {
            Registered<PlayerService> b(second);
            EXPECT_EQ(c.Find<PlayerService>(), &second);
        }
        EXPECT_EQ(c.Find<PlayerService>(), &first);
    }
    EXPECT_EQ(c.Find<PlayerService>(), nullptr);
}

TEST(GameContext, NothingOfOneRunReachesTheNext) {
    {
        TestEngine te("core");
        VelmoMainManager::SetInitialized();
        VelmoMainManager::SetIsIngame(false);
        EXPECT_TRUE(VelmoMainManager::HasInitialized());
    }
    EXPECT_EQ(GameContext::Current(), nullptr);
    TestEngine te("core");
    EXPECT_FALSE(VelmoMainManager::HasInitialized());
    EXPECT_TRUE(VelmoMainManager::IsIngame());
    EXPECT_EQ(VelmoMainManager::Instance(), nullptr);
}

} // namespace
} // namespace velmo::test
