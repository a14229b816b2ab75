/*
 * Checks the story's global variables, from their creation with the first scene to saving and
 * loading them. Most tests load a room, run a named block of its Story flowchart and read the
 * result from the global flowchart, from Story's own variables or from the log. The global
 * flowchart sits in the kept scene and outlasts a room, while Story belongs to the loaded scene
 * and has to be looked up again after each change. Library assets offer the same globals to code,
 * and there a constant keeps its own value whatever a flowchart writes.
 */
#include "support/TestEngine.h"

#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/GlobalVariableLibrary.h"
#include "game/core/RuntimeSaves.h"
#include "game/core/SaveHistory.h"
#include "game/core/SavePointData.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/fallbacks/GlobalWeather.h"

#include <gtest/gtest.h>

#include <set>

using namespace velmo;
using velmo::test::TestEngine;

namespace {
struct Globals : ::testing::Test {
    std::unique_ptr<TestEngine> te = std::make_unique<TestEngine>("core-globals");
    Flowchart* story = nullptr;
    // Sets story for the scene just loaded. The pointer does not carry over to another scene, so a
    // test that causes a reload has to find the flowchart itself.
    void Load(const char* scene = "Town") {
        Scene* s = te->Scenes().LoadScene(scene);
        ASSERT_NE(s, nullptr);
        story = s->Find("Story")->GetComponent<Flowchart>();
    }
    // Steps one frame after starting the block, so the checks that follow see what its commands
    // did.
    void Run(const char* block) {
        story->ExecuteBlock(block);
        te->Step();
    }
    GlobalFlowchart* G() { return GlobalFlowchart::Existing(); }
};
} // namespace

TEST_F(Globals, ExistBeforeTheFirstBlockOfTheFirstScene) {
    Load();
    te->Step();
    // The block's text already holds the chapter and the name, so the globals had their start
    // values before it ran.
    EXPECT_TRUE(LogCapture::Contains("chapter 2, hi Zuzu"));
    ASSERT_NE(G(), nullptr);
    EXPECT_EQ(G()->gameObject()->name, "GlobalFlowchart");
    EXPECT_EQ(G()->gameObject()->GetScene(), te->Scenes().KeptScene());
    auto* lib = GlobalVariableLibrary::Instance();
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->general_chapter->RuntimeValue(), 2);
    te->Scenes().LoadScene("Shop"); // a second flowchart does not make a second global one
    EXPECT_EQ(te->Scenes().FindObjectsOfType<GlobalFlowchart>().size(), 1u);
}

TEST_F(Globals, ConditionsChainOnTheChapter) {
    Load();
    // Each value must end in exactly one branch: 2 matches the equal test, 3 and 7 the "three or
    // more" one, and 1 falls through to the last.
    for (auto [chapter, expected] :
         {std::pair{2, "two"}, {3, "three or more"}, {1, "other"}, {7, "three or more"}}) {
        G()->SetIntegerVariable("general_chapter", chapter);
        Run("Branch");
        EXPECT_EQ(story->GetStringVariable("branch"), expected) << chapter;
    }
}

TEST_F(Globals, SettersWorkAcrossFlowchartsAndKinds) {
    Load();
    Run("Setters");
    EXPECT_EQ(G()->GetIntegerVariable("general_chapter"), 3);
    EXPECT_EQ(G()->GetStringVariable("playerName"), "Zuzu!");
    EXPECT_FLOAT_EQ(story->GetFloatVariable("f"), 0.5f); // from the float; the int one was skipped
    std::set<int> drawn;
    // 200 draws make it practically certain that each possible value turns up. Comparing whole
    // sets also fails on a 0 or a 4, so both ends of the range are checked.
    for (int i = 0; i < 200; ++i) {
        Run("Random");
        drawn.insert(G()->GetIntegerVariable("general_chapter"));
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));

    auto* prologue = GlobalVariableLibrary::Instance()->general_isPrologue.get();
    // The write does reach the global flowchart, but the asset does not read it back, so the two
    // sides disagree from here on.
    prologue->SetRuntimeValue(true);
    EXPECT_FALSE(prologue->RuntimeValue());                     // a constant asset reads its own value
    EXPECT_TRUE(G()->GetBooleanVariable("general_isPrologue")); // while flowcharts see what was written
}

TEST_F(Globals, OnceRunsOncePerPlayThrough) {
    Load();
    Run("OnceBlock");
    Run("OnceBlock");
    EXPECT_EQ(story->GetIntegerVariable("seen"), 1);
    // The command is remembered under a key made of the scene, the flowchart's object, the block
    // and a number. Renaming one of them in the fixture changes the key.
    EXPECT_TRUE(G()->CheckIfEncounteredCommandOnce("Town.Story.OnceBlock.480"));
    EXPECT_EQ(G()->encounteredCommandOnceList.size(), 1u);
    VelmoMainManager::ResetGame(true, false);
    EXPECT_TRUE(G()->encounteredCommandOnceList.empty());
    Run("OnceBlock");
    // The reset forgets which commands were met but leaves Story's own variable at 1, so the
    // command runs again and makes it 2.
    EXPECT_EQ(story->GetIntegerVariable("seen"), 2);
}

TEST_F(Globals, ResetRestoresStartValuesAndTheLogKeepsFifty) {
    Load();
    // 51 lines, one more than the log holds. The oldest, line0, is dropped and line1 moves to the
    // front.
    for (int i = 0; i < 51; ++i)
        G()->AddLogDialog("line" + std::to_string(i), i % 2 ? "Zizo" : "");
    ASSERT_EQ(G()->logDialogList.size(), 50u);
    EXPECT_EQ(G()->logDialogList.front().dID, "line1");
    G()->SetIntegerVariable("general_chapter", 4);
    story->ExecuteBlock("Random"); // a running block is stopped by the reset
    // Even a reset that keeps the session record returns the globals to their start values, here
    // from 4 to 2.
    VelmoMainManager::ResetGame(false, false);
    EXPECT_EQ(G()->GetIntegerVariable("general_chapter"), 2);
    EXPECT_TRUE(G()->logDialogList.empty());
}

TEST_F(Globals, SavePointRoundTripsThroughTheSlotFiles) {
    auto dataDir = te->engine().Config().dataDir;
    Load();
    VelmoMainManager::ResetGame(true, false);
    G()->SetIntegerVariable("general_chapter", 5);
    // A variable of the room's flowchart is saved next to a global one, so the round trip covers
    // both kinds.
    story->SetIntegerVariable("seen", 9);
    Run("Save");
    ASSERT_TRUE(std::filesystem::exists(dataDir / "Slot0.sav"));
    ASSERT_TRUE(std::filesystem::exists(dataDir / "MainData.sav"));
    auto* slot = VelmoSaveManager::Instance().GetMirelSaveDataFromSlot(0);
    ASSERT_NE(slot, nullptr);
    // The history keeps the chapter as text, not as a number.
    EXPECT_EQ(slot->saveHistory.chapter, "5");

    // Change everything, then load slot 0: one frame later the game goes back to the saved room.
    G()->SetIntegerVariable("general_chapter", 1);
    story->SetIntegerVariable("seen", 0);
    VelmoSaveManager::Instance().LoadSlot(0);
    te->Step(5);
    // Loading replaced the scene, so story no longer points at the live flowchart. G() can still
    // be used, as it looks the global one up on each call.
    Flowchart* restored = te->Scenes().GetActiveScene()->Find("Story")->GetComponent<Flowchart>();
    EXPECT_EQ(G()->GetIntegerVariable("general_chapter"), 5);
    EXPECT_EQ(restored->GetIntegerVariable("seen"), 9);
}

TEST_F(Globals, CodeReadsThroughTheLibrarySoAConstantKeepsItsValue) {
    Load();
    te->Step();
    G()->SetBooleanVariable("general_isPrologue", true); // as a flowchart writes it, by key
    EXPECT_FALSE(VelmoMainManager::IsPrologue());
    // This library leaves the weather out and the content has no such variable: it reads as 0, said once.
    EXPECT_EQ(GlobalWeather().Level(), 0);
    EXPECT_EQ(GlobalWeather().Level(), 0);
    EXPECT_EQ(LogCapture::Count("names no variable asset for"), 1);
    EXPECT_TRUE(LogCapture::Contains("'general_weatherLevel'"));
    EXPECT_EQ(LogCapture::Count("has no Integer variable 'general_weatherLevel'"), 0);
}

TEST_F(Globals, ASavedNarrativeLogIsHandedBackToTheRuntime) {
    Load();
    VelmoMainManager::ResetGame(true, false);
    Run("Save");
    SaveHistory* history = RuntimeSaves::History();
    ASSERT_NE(history, nullptr);
    SavePointData sp;
    std::string error;
    // The history holds the save point as JSON text, so the test parses it, adds an item and
    // writes it back.
    ASSERT_TRUE(SavePointData::FromJsonText(history->savePoint, sp, error)) << error;
    NarrativeLog said;
    said.AddLine("Zizo", "The well is deep.");
    said.AddLine("", "(a splash)");
    // Put in front of the items already saved, so the chapter check at the end also proves that
    // handling the log does not stop the rest from being applied.
    sp.saveDataItems.insert(sp.saveDataItems.begin(),
                            {SaveDataItem::NARRATIVE_LOG_DATA, said.GetJsonHistory()});
    history->savePoint = sp.ToJsonText();

    NarrativeLog& log = FlowRuntime::TryGet()->Narrative();
    log.Clear();
    // A line that is not in the save. Loading has to replace the log: adding to it would leave
    // three lines instead of two.
    log.AddLine("Zuzu", "said after the save");
    // Moved away from the saved 2, so finding 2 again shows that the save point was applied.
    G()->SetIntegerVariable("general_chapter", 1);
    history->LoadLatestSavePoint();
    te->Step(5);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].name, "Zizo");
    EXPECT_EQ(log.Lines()[1].text, "(a splash)");
    EXPECT_EQ(G()->GetIntegerVariable("general_chapter"), 2) << "the flowchart items after it still apply";
}

TEST_F(Globals, PositionConditionsAndCopies) {
    Load();
    Run("Pos");
    EXPECT_EQ(story->GetStringVariable("branch"), "self"); // the player against itself is always equal
    EXPECT_FLOAT_EQ(story->GetFloatVariable("f"), 1.0f);
    // Only the player moves. The marker stays put, and the same block then takes another branch.
    te->Scenes().GetActiveScene()->Find("Hero")->transform.localPosition.x =
        5; // now the marker is left of it
    Run("Pos");
    EXPECT_EQ(story->GetStringVariable("branch"), "marker left of the player");
}

TEST_F(Globals, ControllerConditionsFollowTheBuildPlatform) {
    Load();
    Run("Device");
    EXPECT_EQ(story->GetStringVariable("branch"), "mobile"); // a Mobile build reports Mobile for every device
}
