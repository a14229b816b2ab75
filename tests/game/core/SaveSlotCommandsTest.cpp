// The flowchart's own way to continue a game: a condition on whether a slot holds a save, and a command that
// loads one (the game then goes back to the slot's room), which logs and goes on for a slot it cannot load;
// a save point that cannot write says so on screen.
#include "support/TestEngine.h"
#include "support/UnwritableFolder.h"

#include "engine/core/LogCapture.h"
#include "engine/flow/Flowchart.h"
#include "engine/render/ScreenNotice.h"
#include "game/core/GlobalFlowchart.h"
#include "game/core/SceneLoad.h"
#include "game/core/VelmoMainManager.h"
#include "game/core/VelmoSaveManager.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

TEST(CoreSaveSlots, TheConditionFollowsTheSlotAndTheCommandLoadsItOrLogsAndGoesOn) {
    TestEngine te("core-globals");
    Scene* s = te.Scenes().LoadScene("Town");
    ASSERT_NE(s, nullptr);
    Ref<Scene> first(s);
    Flowchart* story = s->Find("Story")->GetComponent<Flowchart>();
    auto run = [&](const char* block) {
        LogCapture::Clear();
        story->ExecuteBlock(block);
        te.Step();
    };
    VelmoMainManager::ResetGame(true, false);

    run("SlotCheck");
    EXPECT_TRUE(LogCapture::Contains("slot 0 empty"));
    EXPECT_FALSE(LogCapture::Contains("slot 0 saved"));

    // Nothing to load: each is said, the block goes on and the game stays in its room.
    run("SlotLoadMissing");
    EXPECT_TRUE(LogCapture::Contains("save slot 3 is empty; nothing is loaded"));
    EXPECT_TRUE(LogCapture::Contains("-1 is not a save slot (0..9)"));
    EXPECT_TRUE(LogCapture::Contains("10 is not a save slot (0..9)"));
    EXPECT_TRUE(LogCapture::Contains("still here"));
    te.Step(5);
    EXPECT_EQ(te.Scenes().GetActiveScene(), first.Get());

    GlobalFlowchart::Existing()->SetIntegerVariable("general_chapter", 4);
    run("Save");
    run("SlotCheck");
    EXPECT_TRUE(LogCapture::Contains("slot 0 saved"));
    EXPECT_FALSE(LogCapture::Contains("slot 0 empty"));
    EXPECT_FALSE(LogCapture::Contains("slot 10 saved")) << "a slot out of range holds nothing";

    // Loading goes on at once; a frame later the saved room comes back with the saved globals.
    GlobalFlowchart::Existing()->SetIntegerVariable("general_chapter", 1);
    run("SlotLoad");
    EXPECT_TRUE(LogCapture::Contains("load asked"));
    te.Step(5);
    Scene* now = te.Scenes().GetActiveScene();
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(first.Get()) << "the room was loaded again";
    EXPECT_EQ(now->Name(), "Town");
    EXPECT_EQ(GlobalFlowchart::Existing()->GetIntegerVariable("general_chapter"), 4);
}

TEST(CoreSaveSlots, ASavePointThatCannotWriteShowsTheNoticeWhenItsStoryDoesNotAsk) {
    TestEngine te("core-globals");
    Scene* s = te.Scenes().LoadScene("Town");
    ASSERT_NE(s, nullptr);
    VelmoSaveManager::Instance(); // its paths are fixed while the folder is still there
    velmo::test::UnwritableFolder locked(te.engine().Config().dataDir);
    LogCapture::Clear();
    s->Find("Story")->GetComponent<Flowchart>()->ExecuteBlock("Save");
    te.Step();
    EXPECT_TRUE(LogCapture::Contains("the game was not saved"));
    EXPECT_EQ(ScreenNotice::Current()->Text(), SceneLoad::AUTOSAVE_FAILED);
}
