// The bundled demo's town, run as the program on one data folder: the player runs left from the street into
// the lane, steps in the puddle, finds the shed fenced off and reads the fence; the room change autosaved
// in the lane. The next start offers to continue: starting afresh stays in the street, continuing arrives
// in the lane.
#include "support/AppRun.h"
#include "support/TestEngine.h"
#include "support/UnwritableFolder.h"

#include "app/App.h"
#include "engine/core/JsonFile.h"
#include "engine/core/LogCapture.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/Localizable.h"
#include "engine/flow/SaveHistoryBase.h"
#include "engine/flow/handlers/SavePointLoaded.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/ScreenNotice.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/MirelMessage.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"
#include "game/text/LocalizationManager.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace velmo;
using velmo::test::RunCli;
using velmo::test::TempDir;
using velmo::test::TestEngine;

namespace {
// Plays one input script through the whole program and hands back its log for the caller to
// search. `name` labels the log and script files, while the data folder depends on `dir` alone, so
// runs given the same `dir` see each other's saves. The checks inside are EXPECTs because gtest's
// ASSERT macros can't be used in a function that returns a value.
std::string RunDemo(const std::filesystem::path& dir, const std::string& name, const std::string& script,
                    int frames, std::vector<std::string> extra = {}) {
    const auto log = dir / (name + ".log"), input = dir / (name + ".txt");
    // The temporary stream closes at the end of this statement, so the script is completely on
    // disk before the program opens it.
    std::ofstream(input) << script;
    std::vector<std::string> args = {"--headless",
                                     "--frames",
                                     std::to_string(frames),
                                     "--data",
                                     (dir / "data").string(),
                                     "--cache",
                                     (dir / "cache").string(),
                                     "--log",
                                     log.string(),
                                     "--input",
                                     input.string()};
    // Extra options go after the fixed ones, each flag and its value as separate strings, for
    // example "--screenshot" and then "220:" plus the path.
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(RunCli(args), EXIT_OK) << name;
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(log, text, error)) << error;
    EXPECT_EQ(text.find("[error]"), std::string::npos) << name << ":\n" << text;
    return text;
}

// FirstOutOfOrder gives back the first text it could not find in sequence, and an empty string
// when the whole list was found in order.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& texts, const std::string& name) {
    const std::string missing = velmo::test::FirstOutOfOrder(log, texts);
    EXPECT_EQ(missing, "") << name << ": '" << missing << "' missing or out of order:\n" << log;
}
} // namespace

// The four runs share one data folder and depend on their order: the walk leaves the autosave in
// slot 0, and the later three need it to be offered anything. Starting afresh must leave that slot
// in place, since the last run still continues from it into the lane.
TEST(AppDemoTown, RunsIntoTheLaneFindsTheShedFencedOffAndContinuesThereNextTime) {
    TempDir dir("demo-town");
    // Run left (with Left Shift) to the lane's gate; the arrival clears the held keys, so both are pressed
    // again; stop at the fence, read it (Z), complete the line (Z) and close it (Z).
    const std::string walk = "100 key Left Shift down\n100 key Left down\n"
                             "490 key Left up\n490 key Left Shift up\n"
                             "510 key Left Shift down\n510 key Left down\n"
                             "850 key Left up\n850 key Left Shift up\n"
                             "860 key Z down\n862 key Z up\n"
                             "900 key Z down\n902 key Z up\n"
                             "930 key Z down\n932 key Z up\n";
    // The last key is released at frame 932, so 1030 frames leave about a hundred for the closed
    // line to settle and for a wrongly restarted talk to show up in the log.
    const std::string walkLog = RunDemo(dir.path, "walk", walk, 1030);
    ExpectInOrder(walkLog,
                  {"Street reached", "Loaded scene 'Lane'", "Lane reached from the street",
                   "Lane: the way to the shed is blocked", "Splash! The puddle was stepped in",
                   "The fence blocks the way to the shed"},
                  "walk");
    EXPECT_EQ(velmo::test::CountIn(walkLog, "Splash!"), 1u) << "once per step into the puddle";
    EXPECT_EQ(velmo::test::CountIn(walkLog, "The fence blocks"), 1u)
        << "the Z that closed the line starts nothing";
    EXPECT_EQ(walkLog.find("A saved game waits"), std::string::npos)
        << "a fresh folder has nothing to continue";
    EXPECT_EQ(walkLog.find("Loaded scene 'Shed'"), std::string::npos);

    std::string text, error;
    ASSERT_TRUE(ReadTextFile(dir.path / "data" / "Slot0.sav", text, error)) << error;
    MirelSaveData slot;
    ASSERT_TRUE(VelmoSaveManager::ParseSlot(text, slot, error)) << error;
    std::string key, scene, description;
    // The save point is stored as text inside the slot, so it takes two steps: ParseSlot opens the
    // slot, then ReadBaseSavePoint pulls out the key, scene and description. Only the scene
    // matters here.
    ASSERT_TRUE(SaveHistoryBase::ReadBaseSavePoint(slot.saveHistory.savePoint, key, scene, description));
    EXPECT_EQ(scene, "Lane");

    // The offer: Z completes the line, Z shows the choice under it; the first option is preselected.
    const std::string offer = "150 key Z down\n152 key Z up\n180 key Z down\n182 key Z up\n";
    const std::string afreshLog = RunDemo(
        dir.path, "afresh",
        offer + "230 key Right down\n232 key Right up\n" // the second option types out: Z completes, Z picks
                "260 key Z down\n262 key Z up\n290 key Z down\n292 key Z up\n",
        420);
    ExpectInOrder(afreshLog, {"Street reached", "A saved game waits in slot 0", "Starting afresh"}, "afresh");
    EXPECT_EQ(afreshLog.find("Loaded scene 'Lane'"), std::string::npos)
        << "starting afresh stays in the street";

    // The question stays readable above its choice box: sky, not the balloon's white, right above the box.
    const auto shot = dir.path / "offer.png";
    // The last offer key is released at frame 182 and the picture is taken at 220, so the box has
    // 38 frames to open. The run lasts 221 frames to include frame 220. The returned log is
    // dropped, but RunDemo has already checked it for errors.
    RunDemo(dir.path, "offer", offer, 221, {"--screenshot", "220:" + shot.string()});
    FrameBuffer offerFrame;
    ASSERT_TRUE(FrameBuffer::LoadPng(shot, offerFrame, error)) << error;
    const auto box = velmo::test::FindColour(offerFrame, 0xFFFFF8E0);
    ASSERT_GT(box.count, 0) << "the choice box is shown";
    int balloonAtTheBoxTop = 0;
    // Looks at the three rows directly above the box, across its full width; for a box whose top
    // is row 200 these are rows 197 to 199. The clamp to 0 keeps the loop from reading rows above
    // the picture.
    for (int y = std::max(0, box.minY - 3); y < box.minY; ++y)
        for (int x = box.minX; x <= box.maxX; ++x)
            balloonAtTheBoxTop += offerFrame.At(x, y) == 0xFFFFFFFF;
    EXPECT_EQ(balloonAtTheBoxTop, 0) << "the choice box covers the lower part of the question";

    // No Right is pressed, so the preselected first option is the one picked. A single Z at 260 is
    // enough, whereas the second option above needed one Z to complete its typing and another to
    // pick it.
    const std::string continueLog =
        RunDemo(dir.path, "continue", offer + "260 key Z down\n262 key Z up\n", 500);
    ExpectInOrder(continueLog,
                  {"Street reached", "A saved game waits in slot 0", "Continuing from slot 0",
                   "Loaded scene 'Lane'", "Lane reached from the street"},
                  "continue");
    EXPECT_EQ(continueLog.find("Starting afresh"), std::string::npos);
    EXPECT_EQ(continueLog.find("Flowchart 'GlobalFlowchart' has no"), std::string::npos)
        << "the restore reads only variables the town holds:\n"
        << continueLog;
}

namespace {
// These tests drive the engine inside the test process on the bundled content, without scripts or
// screenshots. gtest builds a new fixture for each test, so `te` is constructed before SetUp runs
// and no test inherits another's engine object.
struct AppDemoTownContent : ::testing::Test {
    TestEngine te{std::filesystem::path(VELMO_CONTENT_DIR)};
    void SetUp() override {
        VelmoMainManager::SetInitialized(); // the rooms' start-up guard lets them load on their own
        LocalizationManager::Init();
    }
    // Steps the engine once after loading, so the room has had a frame to start before the test
    // looks at it. The result can be null, which callers assert on before using it.
    Scene* Load(const char* room) {
        Scene* s = te.Scenes().LoadScene(room);
        te.Step();
        return s;
    }
    // Two steps follow the broadcast so that the room can react before the caller checks.
    // Reactions that take longer need further steps from the caller, as with the crate.
    void Send(const char* message) {
        MirelMessage::BroadcastMirelMessage(message);
        te.Step(2);
    }
    // Call this only after a room has been loaded; the tests use the result without a null check.
    GlobalFlowchart* G() { return GlobalFlowchart::Existing(); }
};
} // namespace

TEST_F(AppDemoTownContent, TheVariableLibraryNamesVariablesTheTownHolds) {
    Load("Street");
    int named = 0;
    // Fields hands each library entry to this lambda with its name. An ASSERT that fails here
    // leaves only the lambda, so the remaining entries are still visited and counted.
    auto check = [&](const char* name, auto& asset) {
        ++named;
        ASSERT_TRUE(asset) << name;
        EXPECT_EQ(asset->Path(), std::string("GlobalVariable/") + name) << "not a stand-in";
        EXPECT_EQ(asset->Key(), name);
        Variable* v = G()->GetVariable(name);
        ASSERT_NE(v, nullptr) << name;
        EXPECT_EQ(v->Type(), asset->GetVariableType()) << name;
    };
    GlobalVariableLibrary::Instance()->Fields(check);
    // Guards against an entry silently dropping out of the visit, which would otherwise just go
    // unchecked. Adding or removing a library variable means changing this number.
    EXPECT_EQ(named, 17);
    EXPECT_FALSE(LogCapture::Contains("GlobalVariableLibrary'"));
}

TEST_F(AppDemoTownContent, TheShedOpensOnceTheNeighbourIsMetAndItsKeyIsTakenOnce) {
    Scene* lane = Load("Lane");
    ASSERT_NE(lane, nullptr);
    GameObject* fence = lane->Find("Fence");
    GameObject* door = lane->Find("GateToShed/CollisionArea");
    ASSERT_TRUE(fence && door);
    // The third pass returns to false to show that the lane can close again: the same door and
    // fence objects must switch both ways without the room being reloaded. Exactly one of the two
    // is active each time.
    for (bool met : {false, true, false}) {
        G()->SetBooleanVariable("demo_metNeighbour", met);
        Send("EnterFrom_Street");
        EXPECT_EQ(door->ActiveSelf(), met) << "met " << met;
        EXPECT_EQ(fence->ActiveSelf(), !met) << "met " << met;
    }
    LogCapture::Clear();
    Send("TalkToGardener");
    EXPECT_TRUE(LogCapture::Contains("Talking to the gardener"));

    Scene* shed = Load("Shed");
    ASSERT_NE(shed, nullptr);
    GameObject* key = shed->Find("Crate/Key");
    ASSERT_NE(key, nullptr);
    // Clearing here limits the counts below to the two OpenCrate messages. The first must take the
    // key and the second must find the crate empty, so each line is expected once.
    LogCapture::Clear();
    Send("OpenCrate");
    te.Step(10); // the hand-back of control
    Send("OpenCrate");
    EXPECT_EQ(LogCapture::Count("Shed key taken"), 1);
    EXPECT_EQ(LogCapture::Count("The crate is empty now"), 1);
    EXPECT_TRUE(G()->GetBooleanVariable("item_shedKey"));
    EXPECT_FALSE(key->ActiveSelf());
}

// A continue arrives from the street whatever room was saved, so the shed sets itself up again when its
// save point is loaded: the key shows exactly while the restored story says it was not taken.
TEST_F(AppDemoTownContent, AShedContinuedFromASaveAgreesWithTheSavedKey) {
    // The flag is set after the room has loaded, so the key has to be brought into line by the
    // arrival and save point messages that follow. Trying both values rules out a key that is
    // simply always hidden or always shown.
    for (bool taken : {true, false}) {
        Scene* shed = Load("Shed");
        ASSERT_NE(shed, nullptr);
        GameObject* key = shed->Find("Crate/Key");
        ASSERT_NE(key, nullptr);
        G()->SetBooleanVariable("item_shedKey", taken);
        Send("EnterFrom_Street");
        // The argument is the save point's key, not a message name. This call bypasses Send, so
        // the engine is stepped by hand afterwards.
        SavePointLoaded::NotifyEventHandlers("Shed");
        te.Step(2);
        EXPECT_EQ(key->ActiveSelf(), !taken) << "taken " << taken;
    }
}

TEST_F(AppDemoTownContent, TheTownsLinesFollowTheLanguage) {
    struct Case {
        const char* scene;
        const char* flowchart;
        const char* stringId;
        const char* english;
        const char* japanese;
    };
    // The texts are only the beginnings of the lines, so wording further on can change without
    // touching this table. The ids must match exactly: SAY ids end in a dot, MENU ids do not.
    const Case cases[] = {
        {"Street", "StreetStory", "SAY.StreetStory.103.", "There is a saved walk", "まちを あるいた"},
        {"Street", "StreetStory", "MENU.StreetStory.104", "Continue", "つづきから"},
        {"Street", "StreetStory", "MENU.StreetStory.105", "Start afresh", "はじめから"},
        {"Lane", "LaneStory", "SAY.LaneStory.23.", "The shed is fenced off", "こやは さくで"},
        {"Lane", "LaneStory", "SAY.LaneStory.29.", "You met the neighbour", "となりの ひとに あったんだね"},
        {"Lane", "LaneStory", "SAY.LaneStory.31.", "The shed? It stays shut", "こや？"},
        {"Shed", "ShedStory", "SAY.ShedStory.12.", "I found the {item}shed key{/item}",
         "{item}こやの かぎ{/item}"},
        {"Shed", "ShedStory", "SAY.ShedStory.15.", "Only dust", "のこっているのは"},
        {"House", "HouseStory", "SAY.HouseStory.8.", "Welcome in!", "いらっしゃい"},
        {"House", "HouseStory", "SAY.HouseStory.14.", "Saved.", "セーブしました"},
        {"House", "HouseStory", "SAY.HouseStory.18.", "The game could not be saved.",
         "セーブできませんでした"},
    };
    // Japanese comes first so that the English pass has to switch back from another language. The
    // language is set before each room is loaded.
    for (const char* language : {"Japanese", "English"}) {
        LocalizationManager::SetActiveLanguage(language);
        for (const Case& c : cases) {
            Scene* s = Load(c.scene);
            ASSERT_NE(s, nullptr) << c.scene;
            Flowchart* fc = s->Find(c.flowchart)->GetComponent<Flowchart>();
            // A missing Flowchart component turns into a null line, so the assertion below reports
            // the string id instead of the test crashing.
            Localizable* line = fc ? fc->FindLocalizable(c.stringId) : nullptr;
            ASSERT_NE(line, nullptr) << c.stringId;
            const std::string want = std::string(language) == "Japanese" ? c.japanese : c.english;
            // rfind with position 0 can match only at the very start of the text, which makes this
            // a prefix test.
            EXPECT_EQ(line->GetStandardText().rfind(want, 0), 0u)
                << language << " " << c.stringId << ": " << line->GetStandardText();
        }
    }
}

TEST_F(AppDemoTownContent, TheDiaryInTheHouseWritesTheAutosave) {
    ASSERT_NE(Load("House"), nullptr);
    // Emptying the slot after the room has loaded means that whatever is found in it later was
    // written by the diary, not left by an earlier save.
    VelmoSaveManager::Instance().DeleteSlot(0);
    LogCapture::Clear();
    Send("WriteDiary");
    EXPECT_TRUE(LogCapture::Contains("Saved at the diary"));
    const MirelSaveData* slot = VelmoSaveManager::Instance().GetMirelSaveDataFromSlot(0);
    ASSERT_NE(slot, nullptr);
    std::string key, scene, description;
    ASSERT_TRUE(SaveHistoryBase::ReadBaseSavePoint(slot->saveHistory.savePoint, key, scene, description));
    EXPECT_EQ(key, "House");
}

TEST_F(AppDemoTownContent, TheDiarySaysSoWhenTheGameCouldNotBeSaved) {
    ASSERT_NE(Load("House"), nullptr);
    VelmoSaveManager::Instance().DeleteSlot(0);
    // The slot is emptied before this, while the folder can still be written to. The object has to
    // stay in scope until the checks are done, as it is what makes the save fail.
    velmo::test::UnwritableFolder locked(te.engine().Config().dataDir);
    LogCapture::Clear();
    Send("WriteDiary");
    EXPECT_TRUE(LogCapture::Contains("The diary could not save the game"));
    EXPECT_FALSE(LogCapture::Contains("Saved at the diary"));
    // A failed save must not leave the manager holding data for the slot, or the game could offer
    // to continue from something that never reached the disk.
    EXPECT_EQ(VelmoSaveManager::Instance().GetMirelSaveDataFromSlot(0), nullptr);
    EXPECT_EQ(ScreenNotice::Current()->Text(), "") << "the diary says it itself";
}
