// The runtime's save manager (pending actions run in the next frame), save points, and flowchart data.
#include "FlowTestSupport.h"

#include "engine/flow/FlowchartData.h"
#include "engine/flow/NarrativeLog.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::test;

namespace {
const char* ROOM = R"({
  "variables": [
    {"type": "Integer", "key": "step", "value": 0},
    {"type": "Float", "key": "mood", "value": 0.5},
    {"type": "String", "key": "who", "value": "Ann"},
    {"type": "Boolean", "key": "met", "value": false},
    {"type": "GameObject", "key": "self", "value": {"objectRef": "Room"}}
  ],
  "blocks": [
    {"name": "Begin", "commands": [
      {"type": "SavePoint", "isStartPoint": true, "description": "chapter 1"},
      {"type": "SetVariable", "variable": "step", "value": 1}
    ]},
    {"name": "Checkpoint", "commands": [
      {"type": "SavePoint", "keyMode": "Custom", "customKey": "Bridge", "description": "at the bridge"},
      {"type": "SetVariable", "variable": "step", "value": 20}
    ]},
    {"name": "Welcome", "eventHandler": {"type": "SavePointLoaded", "savePointKeys": ["Bridge"]},
     "commands": [{"type": "SetVariable", "variable": "met", "value": true}]}
  ]})";

struct FlowSaveFixture : ::testing::Test {
    FlowWorld w{{{"Main", SceneWith("Room", ROOM)}, {"Elsewhere", R"({"format": 1, "objects": []})"}}};
    SaveManager& saves() { return w.Runtime().Saves(); }
};
using FlowSave = FlowSaveFixture;
} // namespace

TEST_F(FlowSave, StartPointRunsTheFrameAfterAWholeSceneLoad) {
    ASSERT_TRUE(w.Load());
    Flowchart* fc = w.Get("Room");
    EXPECT_EQ(fc->GetIntegerVariable("step"), 0) << "not in the frame of the load";
    w.te.Step();
    EXPECT_EQ(fc->GetIntegerVariable("step"), 1);
    std::string key, scene, description;
    ASSERT_TRUE(SaveHistoryBase::ReadBaseSavePoint(saves().History().savePoint, key, scene, description));
    EXPECT_EQ(key, "Begin");
    EXPECT_EQ(scene, "Main");
    EXPECT_EQ(description, "chapter 1");
    EXPECT_EQ(fc->GetVariable("self")->GetGameObject(), fc->gameObject())
        << "references resolve before Awake";
}

TEST_F(FlowSave, LoadIsPendingUntilTheNextFrameAndTheLastRequestWins) {
    ASSERT_TRUE(w.Load());
    w.te.Step();
    std::vector<std::string> loads;
    saves().loadSavedGame = [&](const std::string& key) {
        loads.push_back(key);
        return true;
    };
    saves().Load("save_data1");
    saves().Load("save_data2");
    EXPECT_TRUE(saves().HasPendingAction());
    EXPECT_TRUE(loads.empty());
    w.te.Step();
    EXPECT_EQ(loads, (std::vector<std::string>{"save_data2"}));
    w.te.Step();
    EXPECT_EQ(loads.size(), 1u) << "the action runs once";
}

TEST_F(FlowSave, SavePointLoadedRunsHandlersAndResumesTheNextFrame) {
    ASSERT_TRUE(w.Load());
    w.te.Step();
    Flowchart* fc = w.Get("Room");
    std::vector<std::string> added, loaded;
    saves().savePointAdded.Connect(
        [&](const std::string& k, const std::string& d) { added.push_back(k + "/" + d); });
    saves().savePointLoaded.Connect([&](const std::string& k) { loaded.push_back(k); });
    fc->ExecuteBlock("Checkpoint");
    EXPECT_EQ(added, (std::vector<std::string>{"Bridge/at the bridge"}));
    fc->SetIntegerVariable("step", 5);

    saves().NotifySavePointLoaded("BRIDGE");
    EXPECT_EQ(loaded, (std::vector<std::string>{"BRIDGE"})) << "the signal comes at once";
    EXPECT_EQ(fc->GetIntegerVariable("step"), 5);
    w.te.Step();
    EXPECT_EQ(fc->GetIntegerVariable("step"), 20) << "the save point of that key (any case) resumed";
    EXPECT_FALSE(fc->GetBooleanVariable("met")) << "handler keys match exactly";

    saves().NotifySavePointLoaded("Bridge");
    w.te.Step();
    EXPECT_TRUE(fc->GetBooleanVariable("met"));
}

TEST_F(FlowSave, BaseHistoryRestoresItsSceneAndSignals) {
    ASSERT_TRUE(w.Load());
    w.te.Step();
    Flowchart* fc = w.Get("Room");
    fc->ExecuteBlock("Checkpoint");
    SaveHistoryBase& h = saves().GetSaveHistory();
    EXPECT_GT(h.modified, 630000000000000000LL) << "ticks since year 1";
    auto copy = h.Duplicate();
    ASSERT_TRUE(w.Load("Elsewhere"));
    std::vector<std::string> loaded;
    saves().savePointLoaded.Connect([&](const std::string& k) { loaded.push_back(k); });
    saves().SetPendingAction([&] { copy->LoadLatestSavePoint(); });
    w.te.Step(4);
    ASSERT_TRUE(w.te.Scenes().GetSceneByName("Main"));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Bridge"}));
    w.te.Step();
    EXPECT_EQ(w.Get("Room")->GetIntegerVariable("step"), 20) << "resumed after the save point, not restarted";
}

TEST_F(FlowSave, FlowchartDataRoundTripAndDamagedInput) {
    ASSERT_TRUE(w.Load());
    Flowchart* fc = w.Get("Room");
    fc->SetIntegerVariable("step", 7);
    fc->SetFloatVariable("mood", 0.25f);
    fc->SetStringVariable("who", "Bo \"B\"");
    fc->SetBooleanVariable("met", true);
    std::string text = FlowchartData::Encode(*fc).ToText();
    EXPECT_EQ(text, R"({"flowchartName":"Room","stringVars":[{"key":"who","value":"Bo \"B\""}],)"
                    R"("intVars":[{"key":"step","value":7}],"floatVars":[{"key":"mood","value":0.25}],)"
                    R"("boolVars":[{"key":"met","value":true}]})");
    fc->Reset(false, true);
    FlowchartData data;
    std::string error;
    ASSERT_TRUE(FlowchartData::FromText(text, data, error)) << error;
    EXPECT_TRUE(data.Decode());
    EXPECT_EQ(fc->GetIntegerVariable("step"), 7);
    EXPECT_EQ(fc->GetStringVariable("who"), "Bo \"B\"");
    EXPECT_TRUE(fc->GetBooleanVariable("met"));

    data.flowchartName = "Nobody";
    EXPECT_FALSE(data.Decode());
    for (const char* bad :
         {"", "[]", "{\"stringVars\": []}", R"({"flowchartName": "Room", "intVars": [{"key": 1}]})",
          R"({"flowchartName": "Room", "intVars": [{"key": "step", "value": 3000000000}]})",
          R"({"flowchartName": "Room", "boolVars": [{"key": "met", "value": 1}]})",
          R"({"flowchartName": "Room", "floatVars": {}})", "{\"flowchartName\": \"Room\""}) {
        FlowchartData d;
        EXPECT_FALSE(FlowchartData::FromText(bad, d, error)) << bad;
    }
}

TEST(FlowNarrative, LogRoundTripAndDamagedHistory) {
    NarrativeLog log;
    int heard = 0;
    log.lineAdded.Connect([&](const NarrativeLine&) { ++heard; });
    log.AddLine("Ann", "Hello");
    log.AddLine("", "(silence)");
    std::string json = log.GetJsonHistory();
    NarrativeLog other;
    ASSERT_TRUE(other.LoadHistory(json));
    ASSERT_EQ(other.Lines().size(), 2u);
    EXPECT_EQ(other.Lines()[0].text, "Hello");
    EXPECT_EQ(heard, 2);
    for (const char* bad : {"", "{}", R"({"lines": [{"name": "A"}]})", R"({"lines": {}})"})
        EXPECT_FALSE(other.LoadHistory(bad)) << bad;
    EXPECT_EQ(other.Lines().size(), 2u) << "a damaged history changes nothing";
}
