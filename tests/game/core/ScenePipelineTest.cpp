// The scene-change pipeline against a small pack: a kept loader and camera, two rooms with gates, a room
// without its gate, a scene that is no room, and LoadingScene between them.
#include "support/AppRun.h"
#include "support/Probe.h"
#include "support/ServiceFakes.h"
#include "support/TestEngine.h"
#include "support/UnwritableFolder.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/ScreenNotice.h"
#include "game/camera/VelmoMainCamera.h"
#include "game/core/ChapterObjectContainer.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/MapInfo.h"
#include "game/core/OverlayImage.h"
#include "game/core/PlayerSprites.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/SceneLoad.h"
#include "game/core/SessionData.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/fallbacks/TaggedPlayer.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::Probe;
using velmo::test::TestEngine;

namespace {

// Gives each test its own engine on the same content, standing in Street with the loader kept from
// the Loader scene. Time moves only in whole frames through te->Step(), so a test starts a change
// with MoveScene and then steps until it is over.
struct Pipeline : ::testing::Test {
    std::unique_ptr<TestEngine> te;

    // The order matters. Probe is registered before a scene loads, so that the probes in the
    // content can be made, and Loader comes before Street because Loader() and FaderAlpha() need
    // SceneLoad::Instance() to exist. Probe::Calls() is static and may still hold an earlier
    // test's calls.
    void SetUp() override {
        te = std::make_unique<TestEngine>("rooms-pipeline");
        te->Types().Register<Probe>("Probe");
        Probe::Calls().clear();
        ASSERT_TRUE(te->Scenes().LoadScene("Loader"));
        te->Step();
        ASSERT_TRUE(te->Scenes().LoadScene("Street"));
        te->Step(2);
    }
    SceneLoad& Loader() { return *SceneLoad::Instance(); }
    GameObject* Player() { return te->Scenes().FindWithTag("Player"); }
    float FaderAlpha() { return Loader().fader->Alpha(); }
    std::string Active() { return te->Scenes().GetActiveScene()->Name(); }
    // Frames until the change is over, including the frame after (when "EnterFrom_" is sent).
    int RunUntilIdle(int maxFrames = 1200) {
        // Steps before it looks, so at least one frame passes even when nothing is loading. A
        // change that hangs ends here after 1200 frames with a test failure and -1 instead of
        // blocking the run.
        for (int f = 1; f <= maxFrames; ++f) {
            te->Step();
            if (!Loader().IsLoading() && Loader().OneFrameAfterIsLoadingFalse()) return f;
        }
        ADD_FAILURE() << "the change never ended";
        return -1;
    }
    // Names no scene: the gate's counter id alone decides it, so 2 leads to House, 0 to Street and
    // 3 to Yard. Static because the test without the fixture uses it too.
    static SceneLoadSetting ToGate(int gate, SceneLoadFadeType fade = SceneLoadFadeType::None) {
        SceneLoadSetting s;
        s.targetType = TargetSceneToMoveType::Gate;
        s.moveToGate.gateCounterId = gate;
        s.fadeType = fade;
        return s;
    }
    static SceneLoadSetting ToScene(const std::string& name,
                                    SceneLoadFadeType fade = SceneLoadFadeType::None) {
        SceneLoadSetting s;
        s.sceneName = name;
        s.fadeType = fade;
        return s;
    }
    // Reads the key from the running history, not from a slot file, so it can differ from what was
    // last saved. Empty when there is no history or its save point cannot be read.
    std::string SavedKey() {
        SaveHistory* h = RuntimeSaves::History();
        std::string key, scene, description;
        if (!h || !SaveHistoryBase::ReadBaseSavePoint(h->savePoint, key, scene, description)) return {};
        return key;
    }
};

} // namespace

TEST_F(Pipeline, PassesThroughLoadingSceneAndTellsTheRoomWhereThePlayerCameFrom) {
    std::vector<std::string> calls;
    // The tagged player and the music, watched.
    struct Watch : TaggedPlayer, test::NullAudio {
        // A local class cannot reach the test's variables, so recording and the loading check are
        // handed in as functions. Both are set before the registrations below, since calling an
        // empty std::function throws.
        std::function<void(std::string)> call;
        std::function<bool()> loading;
        void SetControllable(bool c, bool) override { call(c ? "control on" : "control off"); }
        // The text tells when the call came, so the plain "music" expected below also proves that
        // the change had ended.
        void StopBGM() override { call(loading() ? "music while loading" : "music"); }
    } watch;
    watch.call = [&](std::string c) { calls.push_back(std::move(c)); };
    watch.loading = [this] { return Loader().IsLoading(); };
    test::Registered<PlayerService> r1(watch);
    test::Registered<AudioService> r2(watch);
    // Drops what the probes recorded while SetUp loaded Street, leaving only the calls of the
    // change under test.
    Probe::Calls().clear();

    ASSERT_TRUE(SceneLoad::MoveScene(ToGate(2), false));
    EXPECT_TRUE(Loader().IsLoading());
    EXPECT_FALSE(Loader().OneFrameAfterIsLoadingFalse());
    EXPECT_TRUE(VelmoMainManager::NeedToPauseGame());
    // Both frames come from one counter and are looked at after the same step, so their difference
    // is exact. The loop stops at the message or after 120 frames, and -1 marks an event that did
    // not come.
    int idleFrame = -1, messageFrame = -1;
    for (int f = 0; f < 120 && messageFrame < 0; ++f) {
        te->Step();
        if (idleFrame < 0 && !Loader().IsLoading()) idleFrame = f;
        if (LogCapture::Contains("house entered from street")) messageFrame = f;
    }
    std::vector<std::string> lifecycle;
    for (auto& c : Probe::Calls())
        if (c.ends_with(":Awake") || c.ends_with(":OnDestroy")) lifecycle.push_back(c);
    // The scenes overlap: LoadingScene wakes before Street is destroyed, and House wakes before
    // LoadingScene is, so there is a scene throughout the change.
    const std::vector<std::string> expected = {"LoadingProbe.p:Awake", "StreetProbe.p:OnDestroy",
                                               "HouseProbe.p:Awake", "LoadingProbe.p:OnDestroy"};
    EXPECT_EQ(lifecycle, expected);
    ASSERT_GE(idleFrame, 0);
    EXPECT_EQ(messageFrame, idleFrame + 1) << "\"EnterFrom_\" comes one frame after the change ends";
    EXPECT_EQ(Active(), "House");
    EXPECT_EQ(SceneLoad::PrevScene(), "Street");
    EXPECT_EQ(te->Scenes().GetSceneByName("LoadingScene"), nullptr);
    EXPECT_FALSE(VelmoMainManager::NeedToPauseGame());
    // Control is taken at the start and only handed back when it differs (it was never known as lost here,
    // so the default "controllable" leaves it); the room's music waits for the end of the change.
    EXPECT_EQ(calls, (std::vector<std::string>{"control off", "music"}));

    // Only the current chapter's container is on, including one saved switched off.
    Scene* house = te->Scenes().GetActiveScene();
    EXPECT_FALSE(house->Find("Chapter1")->ActiveSelf());
    EXPECT_TRUE(house->Find("Chapter2")->ActiveSelf());
    EXPECT_FALSE(house->Find("Chapter3")->ActiveSelf());
}

TEST_F(Pipeline, PlacesThePlayerAtTheGateByFacingAnObjectOrAPosition) {
    // The cases share one engine and each starts where the last one ended, so the named case goes
    // from Street to Street. The place is the gate plus its spawn offset: House's gate at (-5, 0)
    // with (-0.5, 0.25) for left gives (-5.5, 0.25), and with (0.75, 0.25) for right gives (-4.25,
    // 0.25).
    struct Case {
        SceneLoadSetting setting;
        bool left;
        std::string scene;
        Vec2 at;
        // The player's own x where the room's bounds allow it, as 4 in Street. House holds the
        // camera at -1 for a player at -5.5 or -4.25, and Yard holds it at 0 for one at 7.
        float cameraX;
    };
    auto named = ToScene("Street");
    named.moveToObjectName = "Spot";
    auto position = ToScene("Yard");
    position.moveToPosition = {7, -1};
    const Case cases[] = {
        {ToGate(2), true, "House", {-5.5f, 0.25f}, -1},   // gate at (-5, 0), spawnPositionLeft
        {ToGate(0), false, "Street", {4, 0}, 4},          // gate at (3, 0), spawnPositionRight
        {ToGate(2), false, "House", {-4.25f, 0.25f}, -1}, // spawnPositionRight
        {ToGate(0), true, "Street", {2, 0}, 2},
        {named, false, "Street", {-2, 0.5f}, -2},
        {position, false, "Yard", {7, -1}, 0},
    };
    for (const Case& c : cases) {
        SceneLoadSetting s = c.setting;
        s.isDirectLeft = c.left;
        ASSERT_TRUE(SceneLoad::MoveScene(s, false));
        RunUntilIdle();
        ASSERT_EQ(Active(), c.scene);
        const Vec3 p = Player()->transform.Position();
        EXPECT_NEAR(p.x, c.at.x, 1e-4) << c.scene;
        EXPECT_NEAR(p.y, c.at.y, 1e-4) << c.scene;
        EXPECT_FLOAT_EQ(p.z, -0.001f);
        EXPECT_EQ(PlayerSprites::FacingLeft(*Player()), c.left);
        // Centred on the player at once, then held inside the room's bounds, at the room's height.
        VelmoMainCamera* cam = VelmoMainCamera::Instance();
        EXPECT_NEAR(cam->transform().Position().x, c.cameraX, 1e-4) << c.scene;
        EXPECT_FLOAT_EQ(cam->transform().Position().y, MapInfo::OfActiveScene()->cameraStartingY);
    }
}

TEST_F(Pipeline, RoomsRecordTheirSavePointAndAutosaveWritesSlotZeroAndTheMainFile) {
    auto dir = te->engine().Config().dataDir;
    // Removed first, so that finding the files afterwards proves this change wrote them.
    std::filesystem::remove(dir / "Slot0.sav");
    std::filesystem::remove(dir / "MainData.sav");

    SceneLoad::MoveScene(ToGate(2), true);
    RunUntilIdle();
    EXPECT_EQ(SavedKey(), "House");
    ASSERT_TRUE(std::filesystem::exists(dir / "Slot0.sav"));
    EXPECT_TRUE(std::filesystem::exists(dir / "MainData.sav"));
    auto* slot = VelmoSaveManager::Instance().GetMirelSaveDataFromSlot(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->saveHistory.savePoint.find("\"savePointKey\": \"House\""), std::string::npos);
    EXPECT_EQ(slot->saveHistory.chapter, "2");

    // A scene that is no room records nothing; a room without autosave records but writes nothing.
    SceneLoad::MoveScene(ToScene("Title"), true);
    RunUntilIdle();
    EXPECT_EQ(SavedKey(), "House");
    SceneLoad::MoveScene(ToScene("Yard"), false);
    RunUntilIdle();
    // The running history has moved on to Yard while slot 0 still holds House from the last
    // autosave.
    EXPECT_EQ(SavedKey(), "Yard");
    EXPECT_NE(VelmoSaveManager::Instance().GetMirelSaveDataFromSlot(0)->saveHistory.savePoint.find("House"),
              std::string::npos);
}

TEST_F(Pipeline, LoadingASlotGoesBackThroughThePipelineAndRestoresBeforeTheNewSavePoint) {
    SceneLoad::MoveScene(ToGate(2), true);
    RunUntilIdle();
    Flowchart* story = te->Scenes().GetActiveScene()->Find("Story")->GetComponent<Flowchart>();
    story->SetIntegerVariable("visits", 3);
    // Arriving in House recorded a save point while "visits" had its old value. Recording again
    // takes in the 3, and SaveSlot then writes that record to slot 0.
    RuntimeSaves::AddSavePoint("House", "2");
    ASSERT_TRUE(VelmoSaveManager::Instance().SaveSlot(0));

    SceneLoad::MoveScene(ToGate(0), false);
    RunUntilIdle();
    ASSERT_EQ(Active(), "Street");
    VelmoSaveManager::Instance().LoadSlot(0);
    te->Step(2);
    // Checked before RunUntilIdle, which could otherwise take the idle state left by the previous
    // change for the end of this one.
    ASSERT_TRUE(Loader().IsLoading());
    EXPECT_FLOAT_EQ(FaderAlpha(), 1) << "a restore covers the screen at once";
    const double start = Time::time;
    RunUntilIdle();
    EXPECT_GE(Time::time - start, 1.0) << "and keeps it covered for at least a second";
    ASSERT_EQ(Active(), "House");
    // House was loaded anew, so the Flowchart found before the move is gone and has to be looked
    // up again.
    story = te->Scenes().GetActiveScene()->Find("Story")->GetComponent<Flowchart>();
    EXPECT_EQ(story->GetIntegerVariable("visits"), 3);
    EXPECT_EQ(SavedKey(), "House");
}

TEST_F(Pipeline, EachFadeCoversAndUncoversForItsOwnTime) {
    // minCover and maxCover bound the seconds from MoveScene until IsLoading() turns false. FadeIn
    // covers at once and holds for its waitTimer of 1, so 1.0 to 1.3, then clears over its
    // fadeTimer of 0.75. DimensionalRift is expected to cover for about four seconds and clear
    // over one, although its fadeTimer is 0.1.
    struct Case {
        SceneLoadFadeType fade;
        float fadeTimer, waitTimer;
        bool coveredAtOnce;
        double minCover, maxCover;
        float uncover; // seconds after the change ends until the fader is clear
    };
    const Case cases[] = {
        {SceneLoadFadeType::None, 1, 0, true, 0, 0.2, 0},
        {SceneLoadFadeType::Eye, 1, 0, false, 0.75, 1.0, 0},
        {SceneLoadFadeType::Fade, 0.5f, 0, false, 0.5, 0.8, 0.5f},
        {SceneLoadFadeType::FadeIn, 0.75f, 1, true, 1.0, 1.3, 0.75f},
        {SceneLoadFadeType::DimensionalRift, 0.1f, 0, false, 3.85, 4.2, 1.0f},
    };
    const char* targets[] = {"House", "Street"};
    int i = 0;
    for (const Case& c : cases) {
        // The targets alternate, so each case leaves the scene it stands in: the first goes from
        // Street to House, the second back.
        SceneLoadSetting s = ToScene(targets[i++ % 2], c.fade);
        s.fadeTimer = c.fadeTimer;
        s.waitTimer = c.waitTimer;
        const double start = Time::time;
        ASSERT_TRUE(SceneLoad::MoveScene(s, false));
        EXPECT_EQ(FaderAlpha() == 1, c.coveredAtOnce) << static_cast<int>(c.fade);
        // Not RunUntilIdle, which also runs the frame after the end and would add it to the
        // measured time.
        while (Loader().IsLoading())
            te->Step();
        const double covered = Time::time - start;
        EXPECT_GE(covered, c.minCover) << static_cast<int>(c.fade);
        EXPECT_LE(covered, c.maxCover) << static_cast<int>(c.fade);
        if (c.uncover > 0) {
            // Looks halfway and then past the end, at 60 frames a second. For 0.75 s the cast cuts
            // 22.5 to 22, so 22 and 22 + 3 make 47 frames against the 45 needed; the extra 3 make
            // up for the rounding.
            te->Step(static_cast<int>(c.uncover * 60 * 0.5f));
            EXPECT_GT(FaderAlpha(), 0.2f) << "still uncovering " << static_cast<int>(c.fade);
            te->Step(static_cast<int>(c.uncover * 60 * 0.5f) + 3);
        } else {
            te->Step(2);
        }
        EXPECT_FLOAT_EQ(FaderAlpha(), 0) << static_cast<int>(c.fade);
        if (c.fade == SceneLoadFadeType::Eye) {
            // For Eye the fader is already clear and the eye's own parts do the uncovering, so
            // this gives them 40 more frames to come to rest at 2.1.
            te->Step(40);
            EXPECT_NEAR(VelmoMainCamera::Instance()->transitionEye[0]->transform.localPosition.y, 2.1f, 1e-4);
        }
    }
}

TEST_F(Pipeline, AMissingArrivalGateIsReportedAndTheChangeEndsAtASensiblePlaceWithoutAutosave) {
    struct Case {
        int gate;
        const char* error;
        std::string scene;
        Vec2 at;
        const char* why;
    };
    const Case cases[] = {
        {1, "Cant Find Gate Gate 1", "Street", {4, 0}, "Street's first gate, (3, 0) + spawnPositionRight"},
        {3, "Cant Find Gate Yard gate", "Yard", {-1.5f, 0.75f}, "a room without gates: where the player is"},
    };
    auto dir = te->engine().Config().dataDir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove(dir / "Slot0.sav");
        std::filesystem::remove(dir / "MainData.sav");
        SceneLoadSetting s = ToGate(c.gate, SceneLoadFadeType::Eye);
        s.moveToPosition = {1, 2}; // not for a gate's arrival
        // Autosave is asked for, so the missing files below come from the fallback place and not
        // from the argument.
        ASSERT_TRUE(SceneLoad::MoveScene(s, true));
        ASSERT_GT(RunUntilIdle(), 0);
        EXPECT_TRUE(LogCapture::Contains(c.error));
        EXPECT_EQ(Active(), c.scene);
        EXPECT_NEAR(Player()->transform.Position().x, c.at.x, 1e-5);
        EXPECT_NEAR(Player()->transform.Position().y, c.at.y, 1e-5);
        EXPECT_FALSE(VelmoMainManager::NeedToPauseGame());
        // The room's save point is there for this run; the files do not take the fallback place.
        EXPECT_EQ(SavedKey(), c.scene);
        EXPECT_FALSE(std::filesystem::exists(dir / "Slot0.sav"));
        EXPECT_FALSE(std::filesystem::exists(dir / "MainData.sav"));
    }
    EXPECT_EQ(LogCapture::Count("no autosave, the player stands at a fallback place"), 2);
}

TEST_F(Pipeline, ASecondRequestWhileAChangeRunsIsRefused) {
    ASSERT_TRUE(SceneLoad::MoveScene(ToGate(2), false));
    // Refused means dropped, not queued: the first change runs on to House untouched, and Yard is
    // reached only when asked for again afterwards.
    EXPECT_FALSE(SceneLoad::MoveScene(ToScene("Yard"), false));
    EXPECT_TRUE(LogCapture::Contains("A scene change to 'Yard' was refused"));
    RunUntilIdle();
    EXPECT_EQ(Active(), "House");
    EXPECT_EQ(SceneLoad::PrevScene(), "Street");
    EXPECT_TRUE(SceneLoad::MoveScene(ToScene("Yard"), false));
    RunUntilIdle();
    EXPECT_EQ(Active(), "Yard");
}

// Yard is loaded directly and the Loader scene is not, so the static MoveScene has to do the
// change without a kept loader or its fader.
TEST(PipelineWithoutLoader, LoadsTheTargetsSceneWholeAndRefusesMeanwhile) {
    TestEngine te("rooms-pipeline");
    te.Types().Register<Probe>("Probe");
    ASSERT_TRUE(te.Scenes().LoadScene("Yard"));
    SceneLoadSetting s;
    s.targetType = TargetSceneToMoveType::Room;
    // Rooms and gates are numbered separately: room 1 is House, while gate 1 in the missing-gate
    // test belongs to Street.
    s.moveToRoom.roomCounterId = 1;
    ASSERT_TRUE(SceneLoad::MoveScene(s, false));
    EXPECT_EQ(SceneLoad::PrevScene(), "Yard");
    EXPECT_FALSE(SceneLoad::MoveScene(s, false));
    te.Step(3);
    EXPECT_EQ(te.Scenes().GetActiveScene()->Name(), "House");
    EXPECT_EQ(te.Scenes().GetSceneByName("LoadingScene"), nullptr);
    EXPECT_TRUE(SceneLoad::MoveScene(Pipeline::ToGate(0), false));
    te.Step(3);
    EXPECT_EQ(te.Scenes().GetActiveScene()->Name(), "Street");
}

TEST_F(Pipeline, AnAutosaveThatDoesNotReachTheDiskShowsANoticeAndTheGameGoesOn) {
    const auto dir = te->engine().Config().dataDir;
    VelmoSaveManager::Instance(); // its paths are fixed while the folder is still there
    std::filesystem::remove(dir / "Slot0.sav");
    ScreenNotice* notice = ScreenNotice::Current();
    ASSERT_NE(notice, nullptr);
    {
        // Keeps the folder unwritable for this block only, so the later change back to Street can
        // save again.
        velmo::test::UnwritableFolder locked(dir);
        SceneLoad::MoveScene(ToGate(2), true);
        RunUntilIdle();
        EXPECT_EQ(Active(), "House");
        EXPECT_EQ(SavedKey(), "House") << "the save point is still recorded";
        EXPECT_EQ(VelmoSaveManager::Instance().GetMirelSaveDataFromSlot(0), nullptr);
        EXPECT_EQ(notice->Text(), SceneLoad::AUTOSAVE_FAILED);
        te->Step();
        const auto box =
            velmo::test::FindColour(FrameBuffer::Of(te->engine().Frame()), ScreenNotice::BOX_COLOUR);
        EXPECT_GT(box.count, 1000);
        // Rows count downwards from the top, so a first row past half the height puts the whole
        // box in the lower half.
        EXPECT_GT(box.minY, te->engine().Frame().Height() / 2) << "over the bottom of the frame";
        EXPECT_FALSE(VelmoSaveManager::AutoSave());
        // The full time is counted from here, after the last failed save, and the 2 spare frames
        // absorb rounding.
        te->Step(static_cast<int>(ScreenNotice::DEFAULT_SECONDS * 60) + 2);
        EXPECT_EQ(notice->Text(), "") << "a few seconds, then it goes";
    }
    SceneLoad::MoveScene(ToGate(0), true);
    RunUntilIdle();
    EXPECT_EQ(notice->Text(), "") << "a save that works says nothing";
    EXPECT_TRUE(std::filesystem::exists(dir / "Slot0.sav"));
}

TEST_F(Pipeline, ARestoredRecordTakesItsPagesQuestsAndAchievementsFromTheProgressService) {
    struct Progress : test::NullProgress {
        std::vector<std::string> quests, achievements;
        QuestSaveData NewQuest(const std::string& key) override {
            quests.push_back(key);
            return {key, 0};
        }
        void UnlockAchievement(const std::string& name) override { achievements.push_back(name); }
    } progress;
    progress.pages = 12;
    test::Registered<ProgressService> registered(progress);
    // Set before AddSavePoint, so the record carries chapter 2. That puts the prologue and chapter
    // 1 behind the player, which gives the two achievements below, in that order.
    GlobalVariableLibrary::Instance()->general_chapter->SetRuntimeValue(2);
    RuntimeSaves::AddSavePoint("Street", "2");
    ASSERT_TRUE(VelmoSaveManager::Instance().SaveSlot(0));
    VelmoSaveManager::Instance().LoadSlot(0);
    te->Step(2);
    RunUntilIdle();
    EXPECT_EQ(progress.achievements, (std::vector<std::string>{"CompletePrologue", "CompleteChapter1"}));
    EXPECT_EQ(progress.quests.size(), 11u) << "the bucket list of a record past the prologue";
    ASSERT_NE(VelmoMainManager::CurrentSessionData(), nullptr);
    EXPECT_EQ(VelmoMainManager::CurrentSessionData()->collectedVerevuvStoryList.size(), 12u);
}
