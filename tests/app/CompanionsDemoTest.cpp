// The guided walk of the demo town through the real engine: the street's guide leads the player into the
// lane and to its well, saying so once; Lulu trails half a unit behind; the roadworks reroute the guide
// through the garden; the garden's walker patrols with rests. The script is
// tests/fixtures/demo-runs/guide-walk.txt.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/flow/Flowchart.h"
#include "game/core/SceneLoad.h"
#include "game/dialogue/DialogBox.h"
#include "game/dialogue/Writer.h"
#include "game/world/CharacterFollower.h"
#include "game/world/CharacterNavigator.h"
#include "game/world/FollowerManager.h"
#include "game/world/NPCController.h"
#include "game/world/NavigatorManager.h"
#include "game/world/PlayerController.h"
#include "game/world/WalkingSoundComponent.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace velmo::test {
namespace {

// Each Step in this file passes this delta, so frame counts turn straight into game time: 60
// frames are one second, and the 120 frames after the guide leaves are two.
constexpr float DT = 1.0f / 60.0f;

// Boots the demo content from its Boot scene, with or without a recorded input script. It owns the
// engine, so pointers a test takes to managers and characters are for use only while its Town
// lives.
struct Town {
    std::unique_ptr<TestEngine> te;

    explicit Town(const std::string& scriptFile = "") {
        EngineSetupOptions options;
        std::string error;
        if (!scriptFile.empty()) {
            const auto file = std::filesystem::path(VELMO_FIXTURES_DIR) / "demo-runs" / scriptFile;
            // This is an EXPECT because gtest's fatal assertions return from the function and
            // cannot be used in a constructor. A script that fails to load is therefore reported
            // here and the test still runs on.
            EXPECT_TRUE(options.script.Load(file, error)) << error;
        }
        te = std::make_unique<TestEngine>(std::filesystem::path(VELMO_CONTENT_DIR), std::move(options));
        EXPECT_TRUE(te->Scenes().LoadScene("Boot"));
    }
    // Steps until the condition holds (at most `limit` frames); the frame it held in, or -1.
    int64_t StepUntil(const std::function<bool()>& done, int limit = 3000) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default limit of 3000 steps is 50 seconds of game time.
        for (int i = 0; i < limit; ++i) {
            if (done()) return Time::frameCount;
            te->Step(1, DT);
        }
        // One more look after the last step, so a condition that came true in that very step still
        // counts. Callers test the result with "> 0", which rejects -1 and would reject frame 0
        // too.
        return done() ? Time::frameCount : -1;
    }
    static float PlayerX() { return PlayerController::Instance()->transform().Position().x; }
};

TEST(AppCompanionsDemo, TheGuideLeadsAcrossTwoRoomsToTheWellAndLuluTrailsBehind) {
    Town town("guide-walk.txt");
    ASSERT_GT(town.StepUntil([] { return LogCapture::Contains("The guide offers to show the well"); }), 0);
    NavigatorManager* navigators = NavigatorManager::Instance();
    FollowerManager* followers = FollowerManager::Instance();
    ASSERT_TRUE(navigators && followers);
    // The logged offer does not prove that a navigator exists yet, so his appearance is waited for
    // separately before the pointer is read.
    ASSERT_GT(town.StepUntil([&] { return navigators->CurrentNavigator() != nullptr; }), 0);
    CharacterNavigator* guide = navigators->CurrentNavigator();
    EXPECT_EQ(guide->GetNavigatorType(), NavigatorType::Zizo);
    ASSERT_TRUE(guide->Target());
    EXPECT_EQ(guide->Target()->gameObject()->name, "GateToLane") << "the way out to the lane";

    const int64_t lane =
        town.StepUntil([] { return LogCapture::Contains("Arrived in 'Lane': EnterFrom_Street"); });
    ASSERT_GT(lane, 0);
    // This compares pointers: the same navigator object must survive the room change, and the
    // lines below go on using `guide` on that ground.
    ASSERT_EQ(navigators->CurrentNavigator(), guide) << "the guide came along";
    EXPECT_EQ(guide->Target()->gameObject()->name, "Well");
    EXPECT_TRUE(followers->CurrentFollower()) << "and so did Lulu";

    const int64_t well = town.StepUntil([] { return LogCapture::Contains("The guide reached the well"); });
    ASSERT_GT(well, 0);
    EXPECT_NEAR(guide->transform().Position().x, -2.5f, 0.01f)
        << "the well's standing point on its lane side";
    // The navigator's line and then Lulu's stand over their speakers.
    DialogBox* balloon = DialogBox::MainDialogBox();
    ASSERT_TRUE(balloon);
    // Both speakers share the one main balloon. Its position is therefore compared right after
    // their own words first show, before a later line can move it to someone else.
    ASSERT_GT(
        town.StepUntil([&] { return balloon->writer->PlainText().find("old well") != std::string::npos; }),
        0);
    EXPECT_NEAR(balloon->position.x, guide->transform().Position().x, 0.01f);
    CharacterFollower* lulu = followers->CurrentFollower();
    ASSERT_TRUE(lulu);
    ASSERT_GT(town.StepUntil([&] { return balloon->writer->PlainText().find("pony") != std::string::npos; }),
              0);
    EXPECT_NEAR(balloon->position.x, lulu->transform().Position().x, 0.01f);
    std::printf("lane at frame %lld, well at frame %lld, player at %.2f\n", static_cast<long long>(lane),
                static_cast<long long>(well), Town::PlayerX());
    // From here on `guide` is not used again, because the navigator has left. Only Lulu's pointer
    // is still compared and read.
    ASSERT_GT(town.StepUntil([&] { return navigators->CurrentNavigator() == nullptr; }), 0) << "it left";
    // Two more seconds give a repeated arrival message time to show up, so the count below would
    // catch it. They also let Lulu come to rest before her distance is measured.
    town.te->Step(120, DT);
    EXPECT_EQ(LogCapture::Count("The guide reached the well"), 1) << "one arrival, one message";

    ASSERT_EQ(followers->CurrentFollower(), lulu);
    PlayerController* player = PlayerController::Instance();
    // The sign in the next check depends on this: behind a player who faces left means a larger x.
    // With the player at -2.0 she should stand at -1.5.
    ASSERT_TRUE(player->FacingLeft());
    EXPECT_NEAR(lulu->transform().Position().x, Town::PlayerX() + 0.5f, 0.01f) << "half a unit behind";
    // The log is scanned from its start, so an error from any point of the walk fails the test,
    // not just one near the well.
    for (auto& line : LogCapture::Lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST(AppCompanionsDemo, TheRoadworksRerouteTheGuideThroughTheGarden) {
    Town town;
    ASSERT_GT(town.StepUntil([] { return LogCapture::Contains("Arrived in 'Street'"); }), 0);
    NavigatorManager* navigators = NavigatorManager::Instance();
    // The well is not in this street, so the first target is the gate that leads towards it and
    // not the well itself.
    navigators->SetTargetRoom(RoomReference{2}, "Well");
    navigators->ShowNavigator(NavigatorType::Zizo, nullptr,
                              PlayerController::Instance()->transform().Position(), true);
    CharacterNavigator* guide = navigators->CurrentNavigator();
    ASSERT_TRUE(guide && guide->Target());
    EXPECT_EQ(guide->Target()->gameObject()->name, "GateToLane");

    Flowchart* story = town.te->Scenes().Find("GuideStory")->GetComponent<Flowchart>();
    // The block is run by hand while the guide already has a target. This checks that an existing
    // route is planned again, not just that a new one avoids the closed way.
    ASSERT_TRUE(story->ExecuteBlock("Roadworks"));
    town.te->Step(1, DT);
    EXPECT_TRUE(LogCapture::Contains("Roadworks: the way to the lane is closed"));
    ASSERT_TRUE(guide->Target());
    EXPECT_EQ(guide->Target()->gameObject()->name, "GateToGarden") << "round through the garden";
    EXPECT_EQ(navigators->Path().size(), 2u);
}

// She walks her round, resting at each end, and her own footsteps sound on the grass once the footstep
// event is there.
TEST(AppCompanionsDemo, TheWalkerPatrolsTheGardenWithRestsAndFootsteps) {
    Town town;
    // The recorder goes in before this test steps a frame. The engine is handed its ownership, and
    // `rec` is only used to read the calls back while the town is alive.
    auto* rec =
        town.te->engine().GetModule<AudioSystem>()->UseBackend(std::make_unique<RecordingAudioBackend>());
    ASSERT_GT(town.StepUntil([] { return LogCapture::Contains("Arrived in 'Street'"); }), 0);
    SceneLoadSetting garden;
    garden.sceneName = "Garden";
    ASSERT_TRUE(SceneLoad::MoveScene(garden, false));
    ASSERT_GT(town.StepUntil([] { return LogCapture::Contains("Arrived in 'Garden'"); }), 0);
    NPCController* walker = town.te->Scenes().Find("Walker")->GetComponent<NPCController>();
    ASSERT_TRUE(walker);
    auto* steps = walker->gameObject()->GetComponent<WalkingSoundComponent>();
    ASSERT_TRUE(steps);
    // Calls recorded up to here belong to the street and the move, so the footstep count below
    // starts from this index.
    const size_t before = rec->Calls().size();
    int rests = 0;
    bool wasWaiting = false;
    // Both start outside the garden's range, so the first sampled x replaces them: an x of 1 makes
    // low and high both 1.
    float low = 100, high = -100;
    for (int i = 0; i < 60 * 20; ++i) {
        town.te->Step(1, DT);
        const float x = walker->transform().Position().x;
        low = std::min(low, x);
        high = std::max(high, x);
        // Counts the frames where waiting begins, not the frames spent waiting. The sequence no,
        // yes, yes, no, yes adds 2, so one long rest counts once.
        rests += walker->IsWaiting() && !wasWaiting;
        wasWaiting = walker->IsWaiting();
    }
    // The extremes over 20 seconds must equal the ends of her round, which shows that she neither
    // overshoots an end nor turns back early.
    EXPECT_FLOAT_EQ(low, -2.5f);
    EXPECT_FLOAT_EQ(high, 3);
    EXPECT_GE(rests, 3) << "a rest at each end of every leg";
    EXPECT_TRUE(steps->EventReady());
    EXPECT_FLOAT_EQ(steps->CurSurface(), 2) << "grass";
    int grassSteps = 0;
    for (size_t i = before; i < rec->Calls().size(); ++i)
        grassSteps += rec->Calls()[i].op == "Play" && rec->Calls()[i].name == "Audio/Demo/StepGrass";
    EXPECT_GE(grassSteps, 10);
}

TEST(AppCompanionsDemo, LuluRunsOnceTheBoyRuns) {
    EngineSetupOptions options;
    std::string error;
    // Shift goes down with Right at frame 300 and is not released. Right is held until 420, and
    // the test is over by frame 386, so the boy runs through all of the measuring.
    ASSERT_TRUE(
        options.script.Parse("300 key Left Shift down\n300 key Right down\n420 key Right up\n", error));
    TestEngine te(std::filesystem::path(VELMO_CONTENT_DIR), std::move(options));
    ASSERT_TRUE(te.Scenes().LoadScene("Boot"));
    // The street must be reached by frame 290, ahead of the first key at 300. The second loop then
    // fills up to 290, so Lulu is shown at the same frame however quickly the boot went.
    while (Time::frameCount < 290 && !LogCapture::Contains("Arrived in 'Street'"))
        te.Step(1, DT);
    ASSERT_TRUE(LogCapture::Contains("Arrived in 'Street'"));
    while (Time::frameCount < 290)
        te.Step(1, DT);
    FollowerManager* followers = FollowerManager::Instance();
    followers->ShowFollower(FollowerType::Lulu, nullptr, PlayerController::Instance()->transform().Position(),
                            true);
    CharacterFollower* lulu = followers->CurrentFollower();
    // Frame 380 is 80 frames after the keys went down, which leaves time for both to get from
    // standing into the run.
    while (Time::frameCount < 380)
        te.Step(1, DT);
    ASSERT_EQ(PlayerController::Instance()->State(), PlayerController::CharacterState::Run);
    EXPECT_EQ(lulu->State(), CharacterFollower::CharacterState::run);
    const float x = lulu->transform().Position().x;
    te.Step(6, DT);
    // Six frames are a tenth of a second, so she should have moved 2.5 * 6 / 60 = 0.25 units to
    // the right.
    EXPECT_NEAR(lulu->transform().Position().x - x, 2.5f * 6 * DT, 1e-3f) << "2.5 units a second";
}

} // namespace
} // namespace velmo::test
