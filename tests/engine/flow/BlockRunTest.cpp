// Block run rules, run tokens and the generic commands, through scenes loaded by the real engine.
#include "FlowTestSupport.h"

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::test;

namespace {
const char* STORY = R"({
  "format": 1, "localizationId": "Story",
  "variables": [
    {"type": "Integer", "key": "count", "value": 0},
    {"type": "Boolean", "key": "done", "value": false},
    {"type": "String", "key": "result", "value": ""}
  ],
  "blocks": [
    {"name": "Waiting", "commands": [
      {"type": "SetVariable", "variable": "count", "setOperator": "Add", "value": 1},
      {"type": "Wait", "duration": 1.0},
      {"type": "SetVariable", "variable": "done", "value": true}
    ]},
    {"name": "Async", "commands": [
      {"type": "TestAsync"},
      {"type": "SetVariable", "variable": "count", "setOperator": "Add", "value": 10}
    ]},
    {"name": "Caller", "commands": [
      {"type": "Call", "targetBlock": "Waiting", "callMode": "WaitUntilFinished"},
      {"type": "SetVariable", "variable": "result", "value": "after {$count}"}
    ]},
    {"name": "Looper", "commands": [
      {"type": "SetVariable", "variable": "count", "setOperator": "Add", "value": 1},
      {"type": "If", "variable": "count", "compareOperator": "LessThan", "value": 5},
        {"type": "Call", "targetBlock": "Looper"},
      {"type": "End"}
    ]},
    {"name": "StopsOther", "commands": [
      {"type": "StopBlock", "blockName": "Waiting"},
      {"type": "SetVariable", "variable": "result", "value": "stopped"}
    ]},
    {"name": "StopsSelf", "commands": [
      {"type": "StopFlowchart", "stopParentFlowchart": true},
      {"type": "SetVariable", "variable": "result", "value": "not reached"}
    ]},
    {"name": "Hide", "commands": [
      {"type": "SetActive", "targetGameObject": {"objectRef": "Lamp"}, "activeState": false},
      {"type": "DebugLog", "logType": "Warning", "logMessage": "hid the lamp at {$count}"}
    ]}
  ]})";

const char* LAMP = R"([{"name": "Lamp"}])";

struct FlowBlocks : ::testing::Test {
    FlowWorld w{{{"Main", SceneWith("Story", STORY, LAMP)}, {"Other", R"({"format": 1, "objects": []})"}}};
    Flowchart* fc = nullptr;
    void SetUp() override {
        ASSERT_TRUE(w.Load());
        fc = w.Get("Story");
        ASSERT_TRUE(fc);
    }
};
} // namespace

TEST_F(FlowBlocks, RunningBlockIsNotRestartedAndMissingBlockLogs) {
    EXPECT_TRUE(fc->ExecuteBlock("Waiting"));
    EXPECT_FALSE(fc->ExecuteBlock("Waiting"));
    EXPECT_EQ(fc->GetIntegerVariable("count"), 1);
    EXPECT_EQ(fc->GetExecutionCount("Waiting"), 1);
    EXPECT_EQ(fc->FindBlock("Waiting")->ActiveCommandIndex(), 1);

    LogCapture::Clear();
    EXPECT_FALSE(fc->ExecuteBlock("Nowhere"));
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Error, "Block 'Nowhere' does not exist in flowchart 'Story'"));
    EXPECT_FALSE(fc->HasBlock("Nowhere"));
    EXPECT_EQ(fc->GetBlockNames().size(), 7u);
}

TEST_F(FlowBlocks, WaitUsesScaledTimeAndFinishes) {
    fc->ExecuteBlock("Waiting");
    Time::timeScale = 0;
    w.te.Step(120);
    EXPECT_FALSE(fc->GetBooleanVariable("done")) << "a paused game does not end a wait";
    Time::timeScale = 1;
    w.te.Step(59);
    EXPECT_FALSE(fc->GetBooleanVariable("done"));
    w.te.Step(3);
    EXPECT_TRUE(fc->GetBooleanVariable("done"));
    EXPECT_FALSE(fc->FindBlock("Waiting")->IsExecuting());
    EXPECT_TRUE(fc->ExecuteBlock("Waiting")) << "a finished block runs again";
    EXPECT_EQ(fc->GetExecutionCount("Waiting"), 2);
}

TEST_F(FlowBlocks, LateContinuationAfterStopResetOrUnloadDoesNothing) {
    fc->ExecuteBlock("Async");
    ASSERT_EQ(TestAsync::waiting.size(), 1u);
    Continuation first = TestAsync::waiting[0];
    EXPECT_TRUE(first.IsCurrent());
    fc->StopBlock("Async");
    EXPECT_EQ(TestAsync::stops, 1);
    first.Continue();
    EXPECT_EQ(fc->GetIntegerVariable("count"), 0) << "a stopped run is never resumed";

    // A new run: the old token still does nothing, the new one moves the block on.
    fc->ExecuteBlock("Async");
    first.Continue();
    EXPECT_EQ(fc->GetIntegerVariable("count"), 0);
    TestAsync::waiting[1].Continue();
    EXPECT_EQ(fc->GetIntegerVariable("count"), 10);
    TestAsync::waiting[1].Continue();
    EXPECT_EQ(fc->GetIntegerVariable("count"), 10) << "a continuation runs at most once";

    fc->ExecuteBlock("Async");
    fc->Reset(true, false);
    TestAsync::waiting[2].Continue();
    EXPECT_EQ(fc->GetIntegerVariable("count"), 10);
    EXPECT_EQ(fc->GetExecutionCount("Async"), 0) << "reset clears the counts";

    fc->ExecuteBlock("Async");
    Continuation beforeUnload = TestAsync::waiting[3];
    ASSERT_TRUE(w.Load("Other"));
    EXPECT_FALSE(beforeUnload.IsCurrent());
    beforeUnload.Continue(); // the flowchart is gone: nothing to do, nothing to crash
}

TEST_F(FlowBlocks, ResetVariablesRestoresStartValues) {
    fc->ExecuteBlock("Looper");
    fc->SetStringVariable("result", "x");
    fc->Reset(false, true);
    EXPECT_EQ(fc->GetIntegerVariable("count"), 0);
    EXPECT_EQ(fc->GetStringVariable("result"), "");
}

TEST_F(FlowBlocks, CallWaitsForTheTargetAndLoopsOnItsOwnBlock) {
    fc->ExecuteBlock("Caller");
    EXPECT_TRUE(fc->FindBlock("Waiting")->IsExecuting());
    EXPECT_EQ(fc->GetStringVariable("result"), "");
    w.te.Step(65);
    EXPECT_EQ(fc->GetStringVariable("result"), "after 1");

    fc->SetIntegerVariable("count", 0);
    fc->ExecuteBlock("Looper");
    EXPECT_EQ(fc->GetIntegerVariable("count"), 5);
    EXPECT_EQ(fc->GetExecutionCount("Looper"), 1) << "a loop is a jump, not a new run";
    EXPECT_FALSE(fc->HasExecutingBlocks());
}

TEST_F(FlowBlocks, StopCommands) {
    fc->ExecuteBlock("Waiting");
    fc->ExecuteBlock("StopsOther");
    EXPECT_FALSE(fc->FindBlock("Waiting")->IsExecuting());
    EXPECT_EQ(fc->GetStringVariable("result"), "stopped");

    fc->ExecuteBlock("Waiting");
    fc->ExecuteBlock("StopsSelf");
    EXPECT_FALSE(fc->HasExecutingBlocks());
    EXPECT_EQ(fc->GetStringVariable("result"), "stopped");
}

TEST_F(FlowBlocks, SetActiveAndLog) {
    fc->SetIntegerVariable("count", 3);
    LogCapture::Clear();
    fc->ExecuteBlock("Hide");
    EXPECT_FALSE(w.te.Scenes().GetActiveScene()->Find("Lamp")->ActiveSelf());
    EXPECT_TRUE(LogCapture::Contains(LogLevel::Warning, "hid the lamp at 3"));
}

TEST_F(FlowBlocks, DeactivatingTheFlowchartStopsItsBlocks) {
    fc->ExecuteBlock("Async");
    fc->gameObject()->SetActive(false);
    EXPECT_FALSE(fc->HasExecutingBlocks());
    TestAsync::waiting[0].Continue();
    EXPECT_EQ(fc->GetIntegerVariable("count"), 0);
}
